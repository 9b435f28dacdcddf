// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include "about/about_window.h"
#include "accessibility/contrast.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "decoder/ctov_panel.h"
#include "encoder/vtoc_panel.h"
#include "model/colour_table.h"
#include "support/gui_support.h"
#include "support/schemes.h"

// Every label and check-box text, as drawn, against what lies behind it, under
// a light and a dark desktop scheme put in place before the windows are built.
namespace vellisk {
namespace {

struct DrawnText {
    TColor background; // the commonest colour of the text's area
    TColor ink;        // the pixel that stands out most from it
    double ratio() const { return contrast_ratio(background, ink); }
};

DrawnText measure(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb common = 0;
    int most = -1;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            common = colour;
        }
    const TColor background = to_tcolor(QColor(common));
    TColor ink = background;
    for (const auto& [colour, count] : counts) {
        const TColor candidate = to_tcolor(QColor(colour));
        if (contrast_ratio(candidate, background) > contrast_ratio(ink, background))
            ink = candidate;
    }
    return {background, ink};
}

// The text's own area, as it is drawn on screen: a check box without its box.
QImage text_image(QWidget* widget)
{
    const QImage whole = widget->grab().toImage();
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        return whole.copy(text);
    }
    return whole;
}

QList<QWidget*> drawn_texts(QWidget* root)
{
    QList<QWidget*> found;
    for (QLabel* label : root->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            found.push_back(label);
    for (QCheckBox* box : root->findChildren<QCheckBox*>())
        found.push_back(box);
    return found;
}

class Readability : public ::testing::TestWithParam<bool> {
protected:
    bool dark() const { return GetParam(); }
};

TEST_P(Readability, EveryTextReadsAtWcagAaOnWhatLiesBehindIt)
{
    testing::ScopedScheme scheme(dark() ? testing::dark_scheme() : testing::light_scheme());
    TMainForm form;
    TfrmAbout about;
    MainForm = &form;
    frmAbout = &about;
    form.show();
    about.show();
    form.encoder();

    const std::vector<std::pair<std::string, QWidget*>> windows{
        {"decoder", control<QWidget>(&form, "CtoV")},
        {"encoder", static_cast<QWidget*>(form.encoder())},
        {"About", static_cast<QWidget*>(&about)},
    };
    for (const auto& [window, root] : windows) {
        double lowest = 21;
        std::string lowest_name;
        for (QWidget* widget : drawn_texts(root)) {
            const DrawnText drawn = measure(text_image(widget));
            const std::string name = widget->objectName().toStdString();
            EXPECT_GE(drawn.ratio(), readable_contrast) << window << " " << name;
            if (drawn.ratio() < lowest) {
                lowest = drawn.ratio();
                lowest_name = name;
            }
        }
        std::printf("%s, %s scheme: lowest %.2f:1 (%s)\n", window.c_str(), dark() ? "dark" : "light", lowest,
                    lowest_name.c_str());
    }

    // Under the light scheme the designed colours are drawn unchanged.
    if (!dark()) {
        EXPECT_EQ(measure(text_image(control<QLabel>(&about, "lblVers"))).ink, clMaroon);
        EXPECT_EQ(measure(text_image(control<QLabel>(&about, "Label5"))).ink, clBlue);
        EXPECT_EQ(measure(text_image(control<QLabel>(form.encoder(), "Label2"))).ink, clBlack);
    }

    // A desktop that changes its scheme while the program runs gets the same:
    // the designed colours come back under light, and move under dark.
    {
        testing::ScopedScheme other(dark() ? testing::light_scheme() : testing::dark_scheme());
        QApplication::processEvents(); // Qt passes a new scheme on through posted events
        for (QWidget* root : {static_cast<QWidget*>(&about), static_cast<QWidget*>(form.encoder())})
            for (QWidget* widget : drawn_texts(root))
                EXPECT_GE(measure(text_image(widget)).ratio(), readable_contrast)
                    << "after the switch: " << widget->objectName().toStdString();
        const TColor version_ink = measure(text_image(control<QLabel>(&about, "lblVers"))).ink;
        if (dark()) {
            EXPECT_EQ(version_ink, clMaroon);
        } else {
            EXPECT_NE(version_ink, clMaroon);
        }
    }
    QApplication::processEvents();

    // Pictures for people to look at, when asked for.
    const QString folder = qEnvironmentVariable("VELLISK_SCREENSHOT_DIR");
    if (dark() && !folder.isEmpty()) {
        QDir().mkpath(folder);
        auto* decoder = control<QWidget>(&form, "CtoV");
        testing::pick(control<QComboBox>(decoder, "cbox_bnd1"), QStringLiteral("4 - Yellow"));
        testing::pick(control<QComboBox>(decoder, "cbox_bnd2"), QStringLiteral("7 - Violet"));
        testing::pick(control<QComboBox>(decoder, "cbox_multi"), QStringLiteral("2 - Red"));
        testing::pick(control<QComboBox>(decoder, "cbox_tol"), QStringLiteral("5% - Gold"));
        static_cast<TCtoV*>(decoder)->tmr_c2v_calcTimer();
        form.grab().save(folder + QStringLiteral("/dark-decoder.png"));
        form.mnuToggleClick();
        control<QLineEdit>(form.encoder(), "VtoC_txt")->setText(QStringLiteral("4700"));
        testing::pick(control<QComboBox>(form.encoder(), "vtoc_tol"), QStringLiteral("10% - Silver"));
        form.encoder()->VtoC_tmrTimer();
        form.grab().save(folder + QStringLiteral("/dark-encoder.png"));
        about.grab().save(folder + QStringLiteral("/dark-about.png"));
    }
    MainForm = nullptr;
    frmAbout = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Schemes, Readability, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

} // namespace
} // namespace vellisk

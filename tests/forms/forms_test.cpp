// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "form_base/fit_to_text.h"
#include "form_base/shape.h"
#include "form_base/text_sync.h"
#include "forms/control_builder.h"
#include "forms/fonts.h"
#include "support/gui_support.h"

namespace vellisk {
namespace {

// Checks the pieces that the windows are built from: the builder that turns rows into widgets,
// label fitting, list completion, font choice and the Shape widget. The builder tests pass a small
// table of rows to build_controls with a bare parent, then fetch the widgets by name with control
// and inspect them. The other tests make a font, label or shape directly. Fonts and sizes depend
// on the machine, so expected values there are worked out at run time and not written down.
TEST(ControlBuilder, StacksWindowedControlsOverDrawnOnesAndChainsTabOrder)
{
    QWidget parent;
    // The rows go against the expected result on purpose: the button comes before the edit but has
    // the later tab order, and the shape comes after both and covers the button. Neither stacking
    // nor tab order can come out right by following the rows alone.
    const ControlRow rows[] = {
        {.name = "second", .kind = Kind::Button, .place = {0, 0, 50, 20}, .text = "B", .tab_order = 1},
        {.name = "first", .kind = Kind::Edit, .place = {0, 30, 50, 20}, .tab_order = 0},
        {.name = "cover", .kind = Kind::Shape, .place = {0, 0, 100, 100}, .colour = clRed},
        {.name = "caption", .kind = Kind::Label, .place = {10, 60, 0, 0}, .text = "Auto", .visible = false},
    };
    build_controls(&parent, rows);

    auto* button = control<QPushButton>(&parent, "second");
    auto* edit = control<QLineEdit>(&parent, "first");
    auto* shape = control<Shape>(&parent, "cover");
    auto* label = control<QLabel>(&parent, "caption");
    // Later siblings lie on top: the shape was made last but the controls rise above it.
    const QObjectList order = parent.children();
    EXPECT_GT(order.indexOf(button), order.indexOf(shape));
    EXPECT_GT(order.indexOf(edit), order.indexOf(shape));
    QWidget* next = edit->nextInFocusChain();
    // Qt's focus chain is a ring that also holds widgets without focus, such as the shape, the
    // label and the parent, so these are passed over. The loop ends at the edit itself at the
    // latest.
    while (next->focusPolicy() == Qt::NoFocus)
        next = next->nextInFocusChain();
    EXPECT_EQ(next, button);
    EXPECT_EQ(shape->brushColor(), QColor(255, 0, 0));
    EXPECT_EQ(shape->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(label->pos(), QPoint(10, 60));
    // The row gives the label no width, so a width above zero comes from its text.
    EXPECT_GT(label->width(), 0);

    // An override names a control and the fields to change. Here the same widgets are altered in
    // place, so the pointers fetched before still hold.
    const ControlOverride overrides[] = {{.name = "first", .width = 79, .text = "0"}, {.name = "caption", .visible = true}};
    apply_overrides(&parent, overrides);
    EXPECT_EQ(edit->width(), 79);
    EXPECT_EQ(edit->text(), "0");
    EXPECT_FALSE(label->isHidden());
}

TEST(ControlBuilder, ALookupOfAMissingNameOrAnotherClassSaysWhichControl)
{
    QWidget parent;
    // The name carries the widget class it expects, so control(&parent, ok) needs no template
    // argument. The row below builds a label under that name to force a mismatch.
    constexpr ControlName<QPushButton> ok{"ok"};
    const ControlRow rows[] = {{.name = ok, .kind = Kind::Label, .place = {0, 0, 40, 20}, .text = "OK"}};
    build_controls(&parent, rows);
    EXPECT_THAT([&] { control(&parent, ok); },
                ::testing::ThrowsMessage<std::logic_error>("control ok is a QLabel, not a QPushButton"));
    // A missing name has its own message, apart from the wrong class, so a failure tells a
    // misspelt name from a wrong type.
    EXPECT_THAT([&] { control<QLabel>(&parent, "cancel"); },
                ::testing::ThrowsMessage<std::logic_error>("no control named cancel"));
}

TEST(ControlBuilder, ALabelWithoutAWidthFitsItsTextWheneverItCanBeSeen)
{
    QWidget parent;
    const ControlRow rows[] = {{.name = "caption", .kind = Kind::Label, .place = {10, 60, 0, 0}, .text = "Auto"}};
    build_controls(&parent, rows);
    auto* label = control<QLabel>(&parent, "caption");

    // The text changes while the parent has not been shown; the size has to be right once it is,
    // not necessarily before.
    set_text_if_changed(label, "A caption written while nobody could see it");
    parent.show();
    EXPECT_EQ(label->size(), label->sizeHint());
    const int long_width = label->width();

    // A second, shorter text shows that the label also shrinks, with its top left corner staying
    // at (10, 60).
    set_text_if_changed(label, "Short");
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_LT(label->width(), long_width);
    EXPECT_EQ(label->pos(), QPoint(10, 60));
}

// Fitting a label to its text lays it out once rather than Qt's three times;
// the size must still be Qt's own hint, in every font, sign, script and
// direction the windows use, and where the quick way does not apply.
TEST(FitToText, GivesExactlyQtsOwnHint)
{
    const FontChoice bold{"MS Sans Serif", 13, true};
    const FontChoice large{"MS Sans Serif", 21};
    const FontChoice underlined{"Courier", 19, true, true};
    const struct {
        const char* what;
        QString text;
        // Points at one of the three fonts above, which outlive the table; null keeps the label's
        // default font.
        const FontChoice* font = nullptr;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool word_wrap = false;
    } cases[] = {
        {"plain", QStringLiteral("Band 1")},
        {"percent", QStringLiteral("Tolerance %")},
        {"digits", QStringLiteral("0.01")},
        {"bold", QStringLiteral("Ohms"), &bold},
        {"large", QStringLiteral("@"), &large},
        {"underlined", QStringLiteral("Version: 1.8.1, Build 94"), &underlined},
        {"empty", QString()},
        {"tab", QStringLiteral("a\tb")},
        {"right to left", QString::fromUtf8("\xD8\xA7\xD9\x84\xD9\x85\xD9\x82\xD8\xA7\xD9\x88\xD9\x85\xD8\xA9")},
        {"mirrored widget", QStringLiteral("Multiplier"), nullptr, Qt::RightToLeft},
        {"ampersand", QStringLiteral("Save && quit")},
        {"two lines", QStringLiteral("one\ntwo")},
        {"rich", QStringLiteral("<b>bold</b>")},
        {"word wrap", QStringLiteral("Resistors with no tolerance band, have a default tolerance of +/- 20 %."), nullptr,
         Qt::LeftToRight, true},
    };
    for (const auto& c : cases) {
        QLabel label(c.text);
        // Alignment, direction, wrapping and font are set before the fit, because the size hint
        // can depend on them and a later change would make the fitted size stale.
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.setLayoutDirection(c.direction);
        label.setWordWrap(c.word_wrap);
        if (c.font)
            label.setFont(make_font(*c.font));
        fit_to_text(&label);
        EXPECT_EQ(label.size(), label.sizeHint()) << c.what;
    }
}

TEST(ControlBuilder, EachListCompletesTypingFromItsOwnItems)
{
    QWidget parent;
    // Each list has an item with G, and just the second has one with S, so a completion taken from
    // the wrong list shows up in the text.
    const ControlRow rows[] = {
        {.name = "colours", .kind = Kind::ComboBox, .place = {0, 0, 80, 21}, .items = {"Red", "Green", "Blue"}},
        {.name = "metals", .kind = Kind::ComboBox, .place = {0, 30, 80, 21}, .items = {"Gold", "Silver"}},
    };
    build_controls(&parent, rows);
    parent.show();
    parent.activateWindow();
    // Typing relies on keyboard focus, which a widget has only while its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    QLineEdit* colour_text = control<QComboBox>(&parent, "colours")->lineEdit();
    QLineEdit* metal_text = control<QComboBox>(&parent, "metals")->lineEdit();

    metal_text->setFocus();
    QTest::keyClicks(metal_text, "g");
    EXPECT_EQ(metal_text->text(), "gold"); // what was typed stays as typed
    // The completed part is selected, so the next key typed would replace it.
    EXPECT_EQ(metal_text->selectedText(), "old");

    colour_text->setFocus();
    QTest::keyClicks(colour_text, "G");
    EXPECT_EQ(colour_text->text(), "Green");
    EXPECT_EQ(colour_text->selectedText(), "reen");
    // Starts from an empty box, so that "s" is matched alone. No colour begins with it, and it
    // must stay as typed and not grow into "Silver".
    colour_text->clear();
    QTest::keyClicks(colour_text, "s");
    EXPECT_EQ(colour_text->text(), "s") << "completed from the other list";
}

TEST(Fonts, AMissingDesignedFaceGetsItsFirstInstalledStandIn)
{
    const QStringList installed = QFontDatabase::families();
    // Returns the first of the faces that this machine has, or an empty string if it has none. The
    // order of the names given is therefore the order of preference being tested.
    const auto first_installed = [&](const QStringList& faces) {
        for (const QString& face : faces)
            if (installed.contains(face, Qt::CaseInsensitive))
                return face;
        return QString();
    };
    ASSERT_FALSE(installed.contains("MS Sans Serif", Qt::CaseInsensitive)) << "the designed face is installed here";
    const struct {
        FontChoice choice;
        QString family;
        QFont::StyleHint hint;
    } cases[] = {
        {{"MS Sans Serif", 13, true}, first_installed({"Liberation Sans", "Arimo", "DejaVu Sans"}), QFont::SansSerif},
        {{"Courier", 11}, first_installed({"Liberation Mono", "Cousine", "DejaVu Sans Mono"}), QFont::TypeWriter},
        {{"No Such Face", 11}, "No Such Face", QFont::SansSerif}, // no stand-in: asked for as it is
    };
    for (const auto& c : cases) {
        // An empty family means that this machine has none of the listed faces; stopping here
        // gives a clear message in place of a puzzling mismatch below.
        ASSERT_FALSE(c.family.isEmpty()) << "no stand-in installed for " << c.choice.family;
        const QFont font = make_font(c.choice);
        EXPECT_EQ(font.family(), c.family);
        EXPECT_EQ(font.styleHint(), c.hint) << c.choice.family;
        EXPECT_EQ(font.pixelSize(), c.choice.pixel_height);
        EXPECT_EQ(font.bold(), c.choice.bold);
    }
}

TEST(ShapeWidget, FillsInsideAOnePixelBlackOutline)
{
    Shape shape;
    shape.resize(20, 10);
    shape.setBrushColor(QColor(0, 255, 0));
    // grab renders the widget without showing it. In a 20 by 10 shape the last pixel is (19, 9),
    // so the two corners checked are outline, and (1, 1) is the first pixel of the fill.
    const QImage image = shape.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(19, 9), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(10, 5), QColor(0, 255, 0));

    // At one pixel wide there is no room for a fill, so the outline is the whole shape and it
    // serves as a black line.
    Shape line;
    line.resize(1, 30);
    EXPECT_EQ(line.grab().toImage().pixelColor(0, 15), QColor(Qt::black));
}

} // namespace
} // namespace vellisk

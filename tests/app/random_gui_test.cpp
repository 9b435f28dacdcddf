// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random user actions across both panels, with every box caught.
// After each encoder tick the value box holds nothing or a plain whole number
// that fits in 32 bits, the decoder's digits stay 0 to 9, and a too-large
// entry brings exactly one message. The seed and the number of actions come
// from VELLISK_GUI_SEED and VELLISK_GUI_ACTIONS, so any run can be replayed.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <cstdint>
#include <limits>
#include <random>

#include "about/about_window.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "decoder/ctov_panel.h"
#include "encoder/encoder_rules.h"
#include "encoder/vtoc_panel.h"
#include "form_base/shape.h"
#include "model/number_text.h"
#include "support/gui_support.h"

namespace vellisk {
namespace {

// Plays a seeded random user against a live form and checks the encoder's promises after each tick
// it triggers. The test reads its seed and action count here, falling back to the default when the
// variable is unset or not a number, and hands one generator to RandomUser by reference. Each
// act() draws one action and sometimes a decoder tick; encoder_tick() works out from the text
// whether a message is due, runs the tick and compares. A failed ASSERT leaves just the function
// it is in, so the test's loop asks HasFatalFailure before going on.
unsigned long setting(const char* name, unsigned long fallback)
{
    bool ok = false;
    const unsigned long value = qEnvironmentVariable(name).toULong(&ok);
    return ok ? value : fallback;
}

// Text that cannot be read as a number counts as not too large, so the caller expects no message
// for it.
bool too_large(const std::string& text)
{
    try {
        return parse_decimal(text) >= too_large_limit;
    } catch (const EConvertError&) {
        return false;
    }
}

bool plain_whole_number(const QString& text)
{
    if (text.isEmpty())
        return true;
    // The digits are checked one by one because toULongLong alone would also accept a leading plus
    // sign or surrounding blanks. Leading zeros pass: "047" reads as 47. 2147483647 is the highest
    // value accepted.
    for (QChar c : text)
        if (c < '0' || c > '9')
            return false;
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    // More than 20 digits overflows the reading: any such text is too long anyway.
    return ok && value <= qulonglong(std::numeric_limits<std::int32_t>::max());
}

class RandomUser {
public:
    explicit RandomUser(std::mt19937& random) : random_(random)
    {
        MainForm = &form_;
        frmAbout = &about_;
        form_.show();
        decoder_ = control<TCtoV>(&form_, "CtoV");
        encoder_ = form_.encoder();
        for (const char* name : {"cbox_bnd1", "cbox_bnd2", "cbox_bnd3", "cbox_multi", "cbox_tol", "vtoc_tol"})
            lists_.push_back(control<QComboBox>(&form_, name));
        // The lists must be editable: lineEdit() returns null for one that is not, and type()
        // would then use that null.
        for (QComboBox* list : lists_)
            edits_.push_back(list->lineEdit());
        value_box_ = control<QLineEdit>(&form_, "VtoC_txt");
        edits_.push_back(value_box_);
    }
    // Clears the globals while the form and About still exist, since members are destroyed after
    // this body.
    ~RandomUser()
    {
        MainForm = nullptr;
        frmAbout = nullptr;
    }

    void act()
    {
        // Twelve equal chances: typing takes three of them, each other case one, and 11 falls to
        // the encoder tick.
        switch (pick(12)) {
        case 0:
        case 1:
        case 2: type(edits_[pick(edits_.size())]); break;
        case 3: {
            QComboBox* list = lists_[pick(lists_.size())];
            // The list must not be empty, because pick(0) has no valid range.
            list->setCurrentIndex(int(pick(std::size_t(list->count()))));
            break;
        }
        case 4: control<QCheckBox>(&form_, "chk_5band")->click(); break;
        case 5: control<QAction>(&form_, "mnuToggle")->trigger(); break;
        case 6: control<QAction>(&form_, "N1")->trigger(); break;
        case 7: control<QPushButton>(encoder_, pick(2) ? "butE12S" : "butE24S")->click(); break;
        case 8: control<QPushButton>(encoder_, "Button2")->click(); break;
        case 9: QTest::mouseClick(control<Shape>(encoder_, "Shape1"), Qt::LeftButton); break;
        case 10: value_box_->setText(QString::fromLatin1(interesting_values[pick(std::size(interesting_values))])); break;
        default: encoder_tick(); break;
        }
        // A separate draw, so a decoder tick can follow any of the actions, one time in four on
        // average.
        if (pick(4) == 0)
            guarded([this] { decoder_->tmr_c2v_calcTimer(); })();
    }

    void encoder_tick()
    {
        // Judged before the tick, because the tick may change the text that decides it.
        const bool expect_message = too_large(to_latin1(value_box_->text()));
        const std::size_t before = messages();
        // Calls the timer's handler directly, so the tick happens at this point and not when a
        // real timer is due.
        guarded([this] { encoder_->VtoC_tmrTimer(); })();
        ASSERT_EQ(messages() - before, expect_message ? 1u : 0u) << value_box_->text().toStdString();
        ASSERT_TRUE(plain_whole_number(value_box_->text())) << value_box_->text().toStdString();
        const DecoderState& digits = decoder_->state();
        for (std::int32_t d : {digits.dig_bnd1, digits.dig_bnd2, digits.dig_bnd3})
            ASSERT_TRUE(d >= 0 && d <= 9) << d;
    }

    // Declared ahead of the form, so it is built first and destroyed last and is in place for the
    // form's whole life.
    testing::CapturedBoxes boxes;

private:
    // Values on both sides of the 32-bit limit, together with signs, blanks, exponents, leading
    // zeros and other forms that random typing would seldom produce.
    static constexpr const char* interesting_values[] = {
        "0", "5", "047", "2147483647", "2147483648", "9999999998", "9999999999", "1e10", "4.7", "-5", " 5", "",
        "000000000000000047", "1E+10", "99999999999999999999999", "$1F", "4,7",
    };

    // Gives 0 to n - 1, so n must be at least 1: with 0 the subtraction wraps round. The standard
    // leaves the distribution's method open, so a seed replays the same run just with the same
    // standard library.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    std::size_t messages() const
    {
        return std::size_t(std::count_if(boxes.boxes.begin(), boxes.boxes.end(),
                                         [](const testing::Box& box) { return box.kind == BoxKind::Message; }));
    }

    // Printable characters, digits more often than not, and the editing keys.
    void type(QLineEdit* edit)
    {
        static const Qt::Key editing[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
                                          Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Return, Qt::Key_Escape};
        edit->setFocus();
        // One time in three the first key replaces the old text instead of adding to it.
        if (pick(3) == 0)
            edit->selectAll();
        const std::size_t count = 1 + pick(4);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t kind = pick(10);
            if (kind < 5)
                QTest::keyClick(edit, char('0' + pick(10)));
            else if (kind < 8)
                QTest::keyClick(edit, char(' ' + pick(95)));
            else
                QTest::keyClick(edit, editing[pick(std::size(editing))]);
        }
    }

    std::mt19937& random_;
    TMainForm form_;
    TfrmAbout about_;
    TCtoV* decoder_ = nullptr;
    TVtoC* encoder_ = nullptr;
    std::vector<QComboBox*> lists_;
    std::vector<QLineEdit*> edits_;
    QLineEdit* value_box_ = nullptr;
};

TEST(RandomGui, ActionsKeepEveryPanelConsistent)
{
    const unsigned long seed = setting("VELLISK_GUI_SEED", 20261216);
    const unsigned long actions = setting("VELLISK_GUI_ACTIONS", 10000);
    SCOPED_TRACE("VELLISK_GUI_SEED=" + std::to_string(seed));
    // The generator takes 32 bits, so seeds that differ only above them give the same run.
    std::mt19937 random(std::uint32_t(seed & 0xFFFFFFFF));
    RandomUser user(random);
    for (unsigned long i = 0; i < actions && !HasFatalFailure(); ++i) {
        user.act();
        // Lets posted events and due timers through at actions 0, 64, 128 and so on, without
        // paying for it every time.
        if (i % 64 == 0)
            QCoreApplication::processEvents();
    }
    // Ends on a checked tick, so the effects of the last actions are not left unexamined.
    if (!HasFatalFailure())
        user.encoder_tick();
    RecordProperty("boxes", int(user.boxes.boxes.size()));
}

} // namespace
} // namespace vellisk

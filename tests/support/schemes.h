// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPalette>
#include <QStyle>

// The desktop colour schemes the windows are tried under: the style's own
// light one, and a dark one with the colours a dark desktop hands to Qt.
namespace vellisk::testing {

inline QPalette light_scheme() { return QApplication::style()->standardPalette(); }

inline QPalette dark_scheme()
{
    const QColor face(49, 54, 59), base(35, 38, 41), text(252, 252, 252), highlight(61, 174, 233);
    QPalette p;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor shown = group == QPalette::Disabled ? QColor(110, 113, 115) : text;
        p.setColor(group, QPalette::Window, face);
        p.setColor(group, QPalette::WindowText, shown);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, face);
        p.setColor(group, QPalette::Text, shown);
        p.setColor(group, QPalette::Button, face);
        p.setColor(group, QPalette::ButtonText, shown);
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::Light, face.lighter(150));
        p.setColor(group, QPalette::Midlight, face.lighter(125));
        p.setColor(group, QPalette::Mid, face.darker(130));
        p.setColor(group, QPalette::Dark, face.darker(160));
        p.setColor(group, QPalette::Shadow, Qt::black);
        p.setColor(group, QPalette::Highlight, highlight);
        p.setColor(group, QPalette::HighlightedText, text);
        p.setColor(group, QPalette::Link, QColor(29, 153, 243));
        p.setColor(group, QPalette::ToolTipBase, face);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::PlaceholderText, QColor(161, 169, 177));
    }
    return p;
}

// Puts a scheme in place for the windows built while it lives.
class ScopedScheme {
public:
    explicit ScopedScheme(const QPalette& scheme) : saved_(QApplication::palette()) { QApplication::setPalette(scheme); }
    ~ScopedScheme() { QApplication::setPalette(saved_); }
    ScopedScheme(const ScopedScheme&) = delete;
    ScopedScheme& operator=(const ScopedScheme&) = delete;

private:
    QPalette saved_;
};

} // namespace vellisk::testing

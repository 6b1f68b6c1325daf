// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// Fusion on every desktop, so the form measures alike everywhere. The menu bar's overflow
// button gets its icon read only when it is first drawn: that button shows only in a window
// too narrow for its menus, and reading the icon at start-up would load every image plugin
// Qt finds, with the libraries they need.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

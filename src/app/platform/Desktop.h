// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

#include <optional>

class QMimeData;

// What the window takes from the desktop and gives it.
namespace Desktop {

// The program's icon in every size the desktop may ask for.
QIcon programIcon();

// The one local file a drag carries, if it carries exactly one.
std::optional<QString> singleLocalFile(const QMimeData* data);

} // namespace Desktop

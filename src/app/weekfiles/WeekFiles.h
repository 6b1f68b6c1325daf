// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <string_view>

class QWidget;
struct SaveResult;

// Where the week's files go, and the player's say on the way. Klar's report and the export's
// upload files are written in the week's folder: the one chosen under "Arkiv → Mapp för
// veckans filer…", kept in the settings, else the working directory the program was started
// in. Before a file holding another system is replaced or removed the player is asked; when a
// file cannot be saved the player may choose another folder to write it in.
namespace WeekFiles {

// The week's folder, absolute.
QString folder();

// The folder dialog, starting in the week's folder; the folder chosen becomes the week's and
// is kept. False when cancelled.
bool chooseFolder(QWidget* parent);

enum class Change { Replace, Remove };

// Whether the file `name` in `folder` may be replaced or removed: always, unless its bytes
// hold another system by `holdsAnotherSystem` and the player, asked, keeps it. A file that is
// not there, or cannot be read, holds no system.
bool mayChange(QWidget* parent, const QString& folder, const QString& name, Change change,
               const std::function<bool(std::string_view bytes)>& holdsAnotherSystem);

// The box for a file that was not saved, with "Välj en annan mapp…" and "Avbryt". True when
// the player chose another folder, which is then the week's: the file is to be written there.
bool offerAnotherFolder(QWidget* parent, const SaveResult& failed);

} // namespace WeekFiles

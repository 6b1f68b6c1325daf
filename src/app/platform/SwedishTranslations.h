// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Makes every text Qt itself shows Swedish, whatever the desktop's language: the standard
// buttons of boxes and dialogs, Qt's own file dialog, a line edit's menu. The program's own
// translation of the Qt strings it shows comes first; Qt's older qt_sv.qm, where installed,
// fills in the rest.
void installSwedishTranslations(QCoreApplication& application);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// An answer of the operator's that the player saved and opens again ("Öppna resultatfil…",
// "Öppna omgångsfil…"). A file is no answer: what is wrong with it is said of the file.
namespace AnswerFile {

struct Reading {
    QString absolutePath;
    std::optional<QByteArray> json; // a JSON object of at most 1 MiB
    QString reason;                 // why not, when there is none
};

Reading read(const QString& path);

} // namespace AnswerFile

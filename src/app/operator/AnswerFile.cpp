// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator/AnswerFile.h"

#include "app/files/SmallFileReader.h"
#include "app/messages/Reasons.h"
#include "app/operator/JsonValues.h"
#include "core/model/Limits.h"

#include <QFileInfo>

namespace AnswerFile {

// Turns a file the player picked into either the bytes of a JSON object or a reason in words. The
// checks run in order, a size-limited read, then emptiness, then shape, and the first that fails
// fills reason and leaves json unset, so a caller need only test json. The path is made absolute
// first and is returned with a refusal too.
Reading read(const QString& path)
{
    Reading reading;
    reading.absolutePath = QFileInfo(path).absoluteFilePath();
    const SmallFileReader::Result file =
        SmallFileReader::read(reading.absolutePath, trivane::kOperatorAnswerLimit.bytes);
    if (!file.bytes) {
        reading.reason = Reasons::fileRefusal(file, trivane::kOperatorAnswerLimit);
        return reading;
    }
    if (file.bytes->isEmpty()) {
        reading.reason = Reasons::emptyFile();
        return reading;
    }
    switch (JsonValues::shapeOf(*file.bytes)) {
    case JsonValues::Shape::NotJson:
        reading.reason = Reasons::notJsonFile();
        return reading;
    case JsonValues::Shape::NotAnObject:
        reading.reason = Reasons::notAnAnswer();
        return reading;
    case JsonValues::Shape::Object:
        break;
    }
    reading.json = file.bytes;
    return reading;
}

} // namespace AnswerFile

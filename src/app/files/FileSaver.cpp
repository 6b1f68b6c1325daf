#include "files/FileSaver.h"

#include "window/MessageBox.h"

#include <QSaveFile>

namespace FileSaver {

bool save(QWidget* parent, const QString& name, const std::function<std::string()>& contents)
{
    QSaveFile file(name);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        const std::string bytes = contents();
        written = file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                      static_cast<qint64>(bytes.size()) &&
                  file.commit();
    }
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        MessageBox::show(parent,
                         QStringLiteral("Filen %1 kunde inte sparas: %2").arg(name, reason));
    }
    return written;
}

} // namespace FileSaver

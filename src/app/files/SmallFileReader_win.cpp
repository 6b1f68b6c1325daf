// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/SmallFileReader.h"

#include "app/files/ReadFailure.h"

#include <QDir>

#include <windows.h>

namespace SmallFileReader {

namespace {

Result cannotRead(DWORD error)
{
    ReadProblem problem = ReadProblem::Other;
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
        error == ERROR_INVALID_NAME || error == ERROR_INVALID_DRIVE) {
        problem = ReadProblem::Missing;
    } else if (error == ERROR_ACCESS_DENIED) {
        problem = ReadProblem::NoPermission;
    }
    return {std::nullopt, Refusal::CannotRead, problem, qt_error_string(static_cast<int>(error))};
}

} // namespace

Result read(const QString& path, qint64 maxBytes)
{
    // Backup semantics open a folder too, so a folder is told apart from a file it cannot read;
    // a pipe or a device is refused by its type before a byte is read.
    const QString native = QDir::toNativeSeparators(path);
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return cannotRead(GetLastError());
    }
    struct HandleCloser {
        HANDLE handle;
        ~HandleCloser() { CloseHandle(handle); }
    } closer{file};

    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK) {
        return {std::nullopt, Refusal::NotRegularFile, ReadProblem::Other, {}};
    }
    if (!GetFileInformationByHandle(file, &info)) {
        return cannotRead(GetLastError());
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return {std::nullopt, Refusal::NotRegularFile, ReadProblem::Other, {}};
    }
    const qint64 size = (static_cast<qint64>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > maxBytes) {
        return {std::nullopt, Refusal::TooLarge, ReadProblem::Other, {}};
    }
    // One byte more than allowed tells a file that grew since it was looked at.
    QByteArray bytes(static_cast<qsizetype>(maxBytes) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    while (total < bytes.size()) {
        DWORD got = 0;
        if (!ReadFile(file, bytes.data() + total, static_cast<DWORD>(bytes.size() - total), &got,
                      nullptr)) {
            return cannotRead(GetLastError());
        }
        if (got == 0) {
            break;
        }
        total += static_cast<qsizetype>(got);
    }
    if (total > maxBytes) {
        return {std::nullopt, Refusal::TooLarge, ReadProblem::Other, {}};
    }
    bytes.truncate(total);
    return {bytes, Refusal::None, ReadProblem::Other, {}};
}

} // namespace SmallFileReader

#include "Files.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Processes.h"

namespace fw {

namespace {

using FileStatus = struct stat;

StoreFailure FailureOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return {StoreFailure::NotAllowed, {}};
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return {StoreFailure::DiskFull, {}};
    case EISDIR:
        return {StoreFailure::FolderInItsPlace, {}};
    default:
        return {StoreFailure::Other, QString::fromLocal8Bit(std::strerror(error))};
    }
}

// Makes the folder and every missing one above it; gives 0, or the error that stopped it.
int MakeFolders(const QByteArray &path)
{
    FileStatus found {};
    if (::stat(path.constData(), &found) == 0)
        return S_ISDIR(found.st_mode) ? 0 : ENOTDIR;
    const qsizetype slash = path.lastIndexOf('/');
    if (slash > 0) {
        if (const int error = MakeFolders(path.left(slash)))
            return error;
    }
    if (::mkdir(path.constData(), 0777) == 0)
        return 0;
    // Made meanwhile by someone else.
    const int error = errno;
    return error == EEXIST && ::stat(path.constData(), &found) == 0 && S_ISDIR(found.st_mode) ? 0 : error;
}

// Every byte, through interrupted writes; false with errno set when they do not all go.
bool WriteAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        written += n;
    }
    return true;
}

// Stores the bytes under the path; gives 0, or the error that stopped it. They go to a new file
// of ours beside the path, which takes the name only once they are on disk: rename replaces
// the name itself, never what a link there points to, and writes to no pipe or device that
// bore it. Qt's QSaveFile would follow a link there (and its target could be anywhere), and a
// check for a link before writing could be overtaken by a link made in between.
int ReplaceFile(const QByteArray &path, const QByteArray &bytes)
{
    // A file that its owner made read-only keeps its contents.
    FileStatus found {};
    if (::lstat(path.constData(), &found) == 0 && S_ISREG(found.st_mode) && ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0)
        return errno;
    QByteArray temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), path.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.constData());
    return error;
}

} // namespace

std::unique_ptr<BinaryStream> BinaryStream::ForReading(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    std::unique_ptr<BinaryStream> stream(new BinaryStream);
    stream->in_ = std::move(file);
    return stream;
}

std::unique_ptr<BinaryStream> BinaryStream::ForWriting(const QString &path)
{
    std::unique_ptr<BinaryStream> stream(new BinaryStream);
    stream->writing_ = true;
    stream->path_ = path;
    return stream;
}

void BinaryStream::WriteBoolean(bool value)
{
    if (writing_)
        bytes_.append(value ? '\1' : '\0');
}

bool BinaryStream::ReadBoolean()
{
    char byte = 0;
    if (!in_ || in_->read(&byte, 1) != 1) {
        ok_ = false;
        return false;
    }
    return byte != 0;
}

bool BinaryStream::Close()
{
    if (in_) {
        in_->close();
        in_.reset();
        return ok_;
    }
    if (!writing_)
        return false;
    writing_ = false;
    const int error = ReplaceFile(QFile::encodeName(path_), bytes_);
    bytes_.clear();
    if (error != 0)
        failure_ = FailureOf(error);
    return error == 0;
}

QString FolderItem::Name() const { return QFileInfo(path_).fileName(); }

bool FolderItem::Exists() const { return QFileInfo::exists(path_); }

bool FolderItem::IsFolder() const { return QFileInfo(path_).isDir(); }

FolderItem FolderItem::Child(const QString &name) const { return FolderItem(QDir(path_).filePath(name)); }

bool FolderItem::Delete() const
{
    if (IsFolder())
        return QDir().rmdir(path_);
    return QFile::remove(path_);
}

bool FolderItem::CreateAsFolder(StoreFailure *failure) const
{
    const int error = MakeFolders(QFile::encodeName(QDir::cleanPath(path_)));
    if (error != 0 && failure)
        *failure = FailureOf(error);
    return error == 0;
}

std::unique_ptr<BinaryStream> FolderItem::CreateBinaryFile(const QString &) const
{
    // The file type names nothing on this platform.
    return BinaryStream::ForWriting(path_);
}

std::unique_ptr<BinaryStream> FolderItem::OpenAsBinaryFile() const
{
    if (!QFileInfo(path_).isFile())
        return nullptr;
    return BinaryStream::ForReading(path_);
}

PictureRef FolderItem::OpenAsPicture() const { return fw::OpenAsPicture(path_); }

void FolderItem::Launch(std::function<void()> notOpened) const { OpenWithDesktop(QUrl::fromLocalFile(path_), path_, std::move(notOpened)); }

// As the XDG base-directory rules have it. QStandardPaths takes a relative XDG_CONFIG_HOME
// from the working folder, and without HOME it answers "/.config".
std::optional<FolderItem> PreferencesFolder()
{
    const auto absolute = [](const QString &path) { return path.startsWith(QLatin1Char('/')); };
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (absolute(configHome))
        return FolderItem(QDir::cleanPath(configHome));
    const QString home = qEnvironmentVariable("HOME");
    if (absolute(home))
        return FolderItem(QDir::cleanPath(home + QStringLiteral("/.config")));
    return std::nullopt;
}

} // namespace fw

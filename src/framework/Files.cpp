#include "Files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "Processes.h"

namespace fw {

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
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return nullptr;
    std::unique_ptr<BinaryStream> stream(new BinaryStream);
    stream->out_ = std::move(file);
    return stream;
}

void BinaryStream::WriteBoolean(bool value)
{
    if (!out_ || !ok_)
        return;
    const char byte = value ? 1 : 0;
    // A full disk can take fewer bytes than asked without reporting an error.
    if (out_->write(&byte, 1) != 1)
        ok_ = false;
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
    if (!out_)
        return false;
    bool stored = false;
    // The bytes wait in a buffer until now, and QSaveFile does not count a failed flush as a
    // write error: it would put the empty file in place of the previous one (a full disk).
    if (ok_ && out_->flush())
        stored = out_->commit();
    else
        out_->cancelWriting();
    out_.reset();
    return stored;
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

bool FolderItem::CreateAsFolder() const { return QDir().mkpath(path_); }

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

std::optional<FolderItem> PreferencesFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (path.isEmpty())
        return std::nullopt;
    return FolderItem(path);
}

} // namespace fw

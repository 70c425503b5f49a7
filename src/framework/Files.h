#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "Picture.h"

namespace fw {

// What kept a file or a folder from being made: the causes a person can be told in their own
// language, and the system's own words for any other.
struct StoreFailure {
    enum Cause { None, NotAllowed, DiskFull, FolderInItsPlace, Other };
    Cause cause = None;
    QString systemWords;
};

// A stream over a binary file. A stream made for writing keeps its bytes until it is closed;
// then they go to a new file beside the path, which takes the name only once every byte is on
// disk. Until then the previous file stays whole; then whatever bore the name (a file, a link,
// a pipe, a device) loses it without being written to, so a link's target stays as it was. A
// file that its owner made read-only is not replaced.
class BinaryStream
{
public:
    static std::unique_ptr<BinaryStream> ForReading(const QString &path);
    static std::unique_ptr<BinaryStream> ForWriting(const QString &path);

    // One byte each: 0 for False, 1 for True; any other byte reads as True.
    void WriteBoolean(bool value);
    bool ReadBoolean();

    // False once a read went past the end.
    bool Ok() const { return ok_; }

    // Ends the stream; for writing, reports whether the whole file was stored.
    bool Close();
    // Why a stream for writing stored nothing when it closed.
    const StoreFailure &Failure() const { return failure_; }

private:
    BinaryStream() = default;

    std::unique_ptr<QFile> in_;
    bool writing_ = false;
    QString path_;
    QByteArray bytes_;
    bool ok_ = true;
    StoreFailure failure_;
};

// An item of the file system, which may or may not exist.
class FolderItem
{
public:
    explicit FolderItem(QString path) : path_(std::move(path)) { }

    QString Path() const { return path_; }
    QString Name() const;
    bool Exists() const;
    bool IsFolder() const;
    FolderItem Child(const QString &name) const;
    bool Delete() const;
    // Makes this folder, and any missing folder above it; true when it is there already. When
    // it cannot, `failure` (if given) tells why.
    bool CreateAsFolder(StoreFailure *failure = nullptr) const;

    // A stream that makes the file when it closes, and the reason there when it cannot.
    std::unique_ptr<BinaryStream> CreateBinaryFile(const QString &fileType) const;
    // Nothing when the item is no file (a link to one is followed) or cannot be opened.
    std::unique_ptr<BinaryStream> OpenAsBinaryFile() const;
    PictureRef OpenAsPicture() const;

    // Opens the item with the desktop's default application (see OpenWithDesktop); calls
    // `notOpened` when the desktop has none that takes it, or when it fails to open it.
    void Launch(std::function<void()> notOpened) const;

private:
    QString path_;
};

// The user's preferences folder: XDG_CONFIG_HOME when it is an absolute path, else the folder
// .config of HOME when that is one; nothing when neither names a folder.
std::optional<FolderItem> PreferencesFolder();

} // namespace fw

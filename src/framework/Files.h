#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "Picture.h"

namespace fw {

// A stream over a binary file. A stream made for writing replaces the file only when it
// is closed and every byte went to disk; until then the previous file stays whole.
class BinaryStream
{
public:
    static std::unique_ptr<BinaryStream> ForReading(const QString &path);
    static std::unique_ptr<BinaryStream> ForWriting(const QString &path);

    // One byte each: 0 for False, 1 for True; any other byte reads as True.
    void WriteBoolean(bool value);
    bool ReadBoolean();

    // False once a read went past the end or a write fell short.
    bool Ok() const { return ok_; }

    // Ends the stream; for writing, reports whether the whole file was stored.
    bool Close();

private:
    BinaryStream() = default;

    std::unique_ptr<QFile> in_;
    std::unique_ptr<QSaveFile> out_;
    bool ok_ = true;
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
    // Makes this folder, and any missing folder above it.
    bool CreateAsFolder() const;

    // Nothing when the file cannot be made or opened.
    std::unique_ptr<BinaryStream> CreateBinaryFile(const QString &fileType) const;
    std::unique_ptr<BinaryStream> OpenAsBinaryFile() const;
    PictureRef OpenAsPicture() const;

    // Opens the item with the desktop's default application (see OpenWithDesktop); calls
    // `notOpened` when the desktop has none that takes it, or when it fails to open it.
    void Launch(std::function<void()> notOpened) const;

private:
    QString path_;
};

// The user's preferences folder (XDG_CONFIG_HOME or ~/.config); nothing when none is known.
std::optional<FolderItem> PreferencesFolder();

} // namespace fw

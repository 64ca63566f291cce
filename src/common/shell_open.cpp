/*
 * Sends every open request through ShellOpen, which uses the process-wide handler when one is set
 * and desktopOpen otherwise. desktopOpen tells addresses, program files and other files apart,
 * then starts a program or hands the request to the desktop. ShellOpenFailedMessage uses the same
 * checks to pick its message. ScopedShellOpenHandler swaps the handler for its lifetime and then
 * puts the previous one back.
 */
#include "common/shell_open.h"

#include "common/user_dialogs.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace tervona {

namespace {

ShellOpenHandler& handler()
{
    static ShellOpenHandler h;
    return h;
}

bool isAddress(const QString& file)
{
    // "http://…", "mailto:…"; a one-letter scheme is a drive letter.
    const QUrl url(file, QUrl::StrictMode);
    // An existing file whose name also parses as a URL is still opened as a file.
    return url.isValid() && url.scheme().size() > 1 && !QFileInfo::exists(file);
}

bool desktopOpen(const QString& file, const QString& parameters)
{
    if (file.isEmpty())
        return false;
    if (isAddress(file))
        return QDesktopServices::openUrl(QUrl(file));
    const QFileInfo info(file);
    // A program is started, with or without parameters (the layout
    // designer starts without one for a new layout).
    if (info.isFile() && info.isExecutable() && !info.isDir())
        return QProcess::startDetached(info.absoluteFilePath(), QProcess::splitCommand(parameters),
                                       info.absolutePath());
    // The desktop's opener runs detached; nothing here waits for it.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

} // namespace

bool ShellOpen(const QString& file, const QString& parameters)
{
    if (handler())
        return handler()(file, parameters);
    return desktopOpen(file, parameters);
}

QString ShellOpenFailedMessage(const QString& file)
{
    if (isAddress(file))
        return file + QStringLiteral(" adresi açılamadı: onu açacak program başlatılamadı.");
    const QFileInfo info(file);
    if (info.isFile() && info.isExecutable())
        return file + QStringLiteral(" programı başlatılamadı.");
    return file + QStringLiteral(" dosyası açılamadı: onu açacak program başlatılamadı.\r\n"
                                 "Dosyayı bu yoldan kendiniz açabilirsiniz.");
}

bool ShellOpenOrTell(const QString& file, const QString& parameters)
{
    if (ShellOpen(file, parameters))
        return true;
    InfoBox(ShellOpenFailedMessage(file));
    return false;
}

void setShellOpenHandler(ShellOpenHandler h)
{
    handler() = std::move(h);
}

// The previous handler is moved out before the new one is stored, and the destructor moves it
// back, so nested scopes restore in reverse order.
ScopedShellOpenHandler::ScopedShellOpenHandler(ShellOpenHandler h) : previous_(std::move(handler()))
{
    handler() = std::move(h);
}

ScopedShellOpenHandler::~ScopedShellOpenHandler()
{
    handler() = std::move(previous_);
}

bool OpenDocument(int kind, const QString& file)
{
    if (QFileInfo::exists(file))
        return ShellOpenOrTell(file);
    QString advice;
    // Any other kind value adds no advice after the line saying the file is missing.
    switch (kind) {
    case 1:
        advice = QStringLiteral("Bu programı internet sitemizdeki Araçlar bölümünden veya\r\n"
                                "Kavrelon CD sindeki ZE_ARAC klasöründen kurabilirsiniz...");
        break;
    case 2:
        advice = QStringLiteral("Yolun doğruluğunu kontrol edip yeniden deneyiniz..");
        break;
    case 3:
        advice = QStringLiteral("Yetkili satıcınızla irtibat kurunuz...");
        break;
    default:
        break;
    }
    InfoBox(file + QStringLiteral(" dosyası bulunamadı...\r\n") + advice);
    return false;
}

} // namespace tervona

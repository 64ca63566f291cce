#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace tervona {

inline const QString kSecondInstanceMessage = QStringLiteral("Kavrelon Tervona şu an sistemde çalışmaktadır!..");

// Only one instance of the program runs at a time. The first takes a lock
// file named after the key in the user's runtime folder (the temporary
// folder when there is none; TERVONA_LOCK_DIR overrides both) and holds it
// until it exits. A lock left behind by a process that is gone, after a
// crash for instance, is taken over.
class SingleInstanceGuard {
public:
    explicit SingleInstanceGuard(const QString& key = QStringLiteral("TERVONA"));
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // False when another instance holds the lock.
    bool acquire();
    void release();
    QString lockFilePath() const { return path_; }

    static QString lockFolder();

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace tervona

/*
 * Names new note files after a timestamp to the millisecond and a number below 10000. It picks a
 * number whose name is not yet in the folder, comparing names without regard to case.
 */
#include "utilities/note_file_name.h"

#include <QDir>
#include <QSet>

#include <stdexcept>

namespace tervona {

QString NoteFileName(const QDateTime& time, int random)
{
    const int ms = time.time().msec();
    // Milliseconds under 10 get one leading zero, so 5 gives 05 while 50 stays 50.
    const QString millis = ms < 10 ? QStringLiteral("0%1").arg(ms) : QString::number(ms);
    return time.toString(QStringLiteral("yyyyMMdd_HHmmss")) + millis + QLatin1Char('_') + QString::number(random) +
           QStringLiteral(".INI");
}

QString NewNoteFileName(const QString& folder, const QDateTime& time, const std::function<int()>& random)
{
    QSet<QString> taken;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        taken.insert(name.toUpper());
    const auto free = [&](int number) { return !taken.contains(NoteFileName(time, number).toUpper()); };

    for (int attempt = 0; attempt < 100; ++attempt) {
        // A negative random value is rejected; after 100 failed tries, every number is checked in
        // order.
        const int number = random() % 10000;
        if (number >= 0 && free(number))
            return NoteFileName(time, number);
    }
    for (int number = 0; number < 10000; ++number)
        if (free(number))
            return NoteFileName(time, number);
    throw std::runtime_error("every note file name of this moment is taken");
}

} // namespace tervona

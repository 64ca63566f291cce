/*
 * Builds the warning shown before the import, opens and fully reads the six old tables, and copies
 * their rows through the data sets in one transaction. OpenPreviousVersionTables must succeed
 * first, and its result is indexed in step with PreviousTables(); RunPreviousVersionImport relies
 * on that alignment. During the run, each data set's select text, open state, autoCommit and
 * update-conflict handler are saved and then put back on both the success and the failure path.
 * Any exception rolls back the whole transaction and produces a message naming the file and record
 * where the import stopped.
 */
#include "maintenance/previous_version/previous_version_import.h"

#include "common/error_table.h"
#include "common/open_forms.h"
#include "common/silent_abort.h"
#include "data/d_genel.h"
#include "data/data_error.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_statement.h"
#include "data/helpers/dataset_sql_helpers.h"
#include "maintenance/previous_version/previous_tables.h"
#include "reference/reference_module.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace tervona {

namespace {

// The base warning is shown alone when the member table is empty and appended after the member
// count otherwise. It uses CRLF line breaks.
const QString kQuestion = QStringLiteral(
    "Dikkat : Tervona veritabanına daha önceden veri girilmiş ise\r\nişlemlerinizde problem olabilir... Devam etmek "
    "istiyor musunuz?");

// Tries the exact name first, then scans the subfolders, hidden ones included, for one equal to
// the name ignoring case. It returns the first match in listing order, or an empty string, which
// callers treat as not found.
QString findFolderAnyCase(const QString& parent, const QString& name)
{
    const QDir dir(parent);
    if (QFileInfo(dir.filePath(name)).isDir())
        return dir.filePath(name);
    for (const QString& e : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return QString();
}

QString decimalText(double v)
{
    // Whole values below 1e15 in magnitude go through qint64, so 1234.0 becomes "1234" with no
    // fraction. The bound keeps the cast inside qint64, and NaN or infinity fall through to up to
    // 15 significant digits.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

// An old value for a column of the current table: texts as they are,
// numbers as numbers (a whole-number column takes the nearest whole
// number), yes/no as "1" or "0", dates only when set.
QVariant converted(const QVariant& value, quint8 sourceType, const FieldDef& target)
{
    // Yes/no is handled before the null check, so an empty flag reads as false and is written as
    // "0" or 0, never as null. A text target gets the text form; any other target gets the number.
    if (sourceType == paradox::Logical) {
        const QString flag = value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        if (target.type == QMetaType::QString)
            return flag;
        return flag.toInt();
    }
    // For every other source kind, an empty old value stays empty.
    if (value.isNull())
        return QVariant();
    switch (target.type) {
    case QMetaType::QString: {
        QString text;
        // Doubles go through decimalText and dates become day.month.year; for example, 7 April
        // 2003 gives "07.04.2003".
        if (value.typeId() == QMetaType::Double)
            text = decimalText(value.toDouble());
        else if (value.typeId() == QMetaType::QDate)
            text = value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        else
            text = value.toString();
        // A data set cuts a longer text to its column, as a typed-in one;
        // an imported text is refused instead of losing its end unseen.
        if (target.size > 0 && text.size() > target.size)
            throw DataError(QStringLiteral("\"%1\" %2 karakter; %3 sütununa en çok %4 karakter sığar")
                                .arg(text)
                                .arg(text.size())
                                .arg(target.name)
                                .arg(target.size));
        return text;
    }
    // Text is trimmed and parsed in the C locale, so " 12.6 " gives 12.6 and llround makes it 13,
    // with halves rounding away from zero (2.5 gives 3). A comma form such as "12,6" fails and
    // throws. Non-text values are read as double directly, and the comma operator marks them as
    // ok.
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong: {
        bool ok = false;
        const double d = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                               : (ok = true, value.toDouble());
        if (!ok)
            throw DataError(QStringLiteral("%1 sütununa sayı olmayan \"%2\" yazılamaz").arg(target.name, value.toString()));
        return qlonglong(std::llround(d));
    }
    // This works like the whole-number case but keeps the fraction without rounding.
    case QMetaType::Double: {
        bool ok = true;
        const double d = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : value.toDouble();
        if (!ok)
            throw DataError(QStringLiteral("%1 sütununa sayı olmayan \"%2\" yazılamaz").arg(target.name, value.toString()));
        return d;
    }
    // Only a date read from the old table passes into a date or date-time column; it is returned
    // unchanged.
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        if (value.typeId() != QMetaType::QDate)
            throw DataError(QStringLiteral("%1 sütununa tarih olmayan \"%2\" yazılamaz").arg(target.name, value.toString()));
        return value;
    // Values for any other target type pass through as they are.
    default:
        return value;
    }
}

// Rethrows the captured exception to choose a message by its type. TableError derives from
// std::runtime_error, so its handler must come before the std::exception one. Database errors are
// looked up in the error table for a readable text. A silent abort from a rule gets a fixed
// "record not accepted" text.
QString errorText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const fb::FbError& e) {
        return LookUpErrorTable({e.message(), e.facts(), {}}).text;
    } catch (const DataError& e) {
        return e.message();
    } catch (const paradox::TableError& e) {
        return e.text;
    } catch (const SilentAbort&) {
        return QStringLiteral("kayıt kabul edilmedi");
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("bilinmeyen hata");
    }
}

// Pairs an old column index with a data set field index, keeping the old type byte that
// converted() needs.
struct Column {
    int source;
    int target;
    quint8 sourceType;
};

// The data sets keep their select text, state and commit setting; the
// import puts them back as they were.
struct SavedDataSet {
    DataSet* dataSet;
    QStringList select;
    bool active;
    bool autoCommit;
    std::function<UpdateConflictChoice(DataSet&, const UpdateConflict&)> onUpdateConflict;
};

} // namespace

// Counts the rows of UYE in the main transaction. A count of zero or less gives the warning alone.
// Otherwise the count is put in front, formatted with Turkish digit grouping, so 1234 is shown as
// "1.234".
QString ImportQuestion(D_Genel& genel)
{
    const qlonglong members =
        fb::Statement::scalar(genel.Tervona_DB, genel.Tervona_Tr, QStringLiteral("SELECT COUNT(*) FROM UYE")).toLongLong();
    if (members <= 0)
        return kQuestion;
    return QStringLiteral("Tervona veritabanında şu an %1 üye kaydı var; aktarılan üyeler bunlara eklenir.\r\n")
               .arg(QLocale(QLocale::Turkish).toString(members))
           + kQuestion;
}

std::optional<PreviousVersionTables> OpenPreviousVersionTables(const PreviousVersionSource& source, QString* message)
{
    // Separators are normalised and whitespace is trimmed before the check, so an empty or missing
    // folder fails before any table is looked at.
    const QString data = QDir::fromNativeSeparators(source.dataFolder.trimmed());
    if (data.isEmpty() || !QFileInfo(data).isDir()) {
        *message = QStringLiteral("Kullanmakta olduğunuz Sendika programı için yazdığınız veritabanı yolu bulunamadı");
        return std::nullopt;
    }
    // With no head office code, headOffice stays empty, and the first entry, which is outside the
    // data folder, then fails with the head office message.
    const QString headOffice = source.headOfficeCode.trimmed().isEmpty()
                                   ? QString()
                                   : findFolderAnyCase(data, source.headOfficeCode.trimmed());
    PreviousVersionTables opened;
    for (const PreviousTable& t : PreviousTables()) {
        const QString name = QString::fromLatin1(t.file);
        const QString failed =
            t.inDataFolder
                ? QStringLiteral("Kullanmakta olduğunuz sendika programının SUBE.DB veritabanı açılamadı.\r\nYolun "
                                 "doğruluğunu kontrol ediniz...")
                : QStringLiteral("Kullanmakta olduğunuz Sendika programının \"Merkez\" veritabanı açılamadı.\r\nYolun "
                                 "doğruluğunu kontrol ediniz...");
        if (!t.inDataFolder && headOffice.isEmpty()) {
            *message = QStringLiteral(
                "Kullanmakta olduğunuz Sendika programı \"Merkez\" için yazdığınız veritabanı yolu bulunamadı");
            return std::nullopt;
        }
        const QString folder = t.inDataFolder ? data : headOffice;
        const QString path = paradox::FindFileAnyCase(folder, name);
        if (path.isEmpty()) {
            *message = failed + QStringLiteral("\r\n\r\n%1 bulunamadı.").arg(QDir::toNativeSeparators(QDir(folder).filePath(name)));
            return std::nullopt;
        }
        QString problem;
        // Each value of the mapped columns is decoded now, so an unreadable memo or text fails
        // here, before anything is written. The reason then goes into the message beside the
        // file's path.
        auto table = paradox::Table::open(path, &problem);
        std::vector<int> used;
        if (table) {
            for (const ColumnMapping& c : t.columns)
                if (const int i = table->fieldIndex(QLatin1String(c.source)); i >= 0)
                    used.push_back(i);
            try {
                table->checkValues(used);
            } catch (const paradox::TableError& e) {
                problem = e.text;
                table.reset();
            }
        }
        if (!table) {
            *message = failed + QStringLiteral("\r\n\r\n%1: %2").arg(QDir::toNativeSeparators(path), problem);
            return std::nullopt;
        }
        // Tables and paths are pushed in the order of PreviousTables(), and the result is returned
        // only when all six opened, so the import can index the three lists together.
        opened.tables.push_back(std::move(*table));
        opened.files.push_back(path);
    }
    return opened;
}

ImportResult RunPreviousVersionImport(D_Genel& genel, const PreviousVersionTables& opened,
                                      const ImportProgress& progress)
{
    // The rules of the data sets run in their import mode while this lives.
    OpenFormScope importMode{QLatin1String(kVersionImportFormName)};
    const auto& tables = PreviousTables();
    std::vector<SavedDataSet> saved;
    // Each data set's state is saved before it is changed. autoCommit is turned off so that
    // nothing is committed until every table has gone through.
    for (const PreviousTable& t : tables) {
        DataSet& ds = genel.*(t.dataSet);
        saved.push_back({&ds, ds.selectSql(), ds.isActive(), ds.autoCommit, ds.onUpdateConflict});
        // one commit at the end, whatever the data set does otherwise
        ds.autoCommit = false;
        // new rows only: nobody else can have changed them meanwhile
        ds.onUpdateConflict = nullptr;
    }
    // Cancels any pending edit, puts back the commit setting and conflict handler, then closes the
    // data set and reopens it with its old select text only if it was open before. It runs on both
    // the success and the failure path.
    const auto restore = [&saved] {
        for (const SavedDataSet& s : saved) {
            DataSet& ds = *s.dataSet;
            if (ds.isEditing())
                ds.cancel();
            ds.autoCommit = s.autoCommit;
            ds.onUpdateConflict = s.onUpdateConflict;
            ds.close();
            ds.setSelectSql(s.select);
            if (s.active)
                ds.open();
        }
    };

    ImportResult result;
    size_t current = 0;
    int record = -1;
    try {
        for (; current < tables.size(); ++current) {
            const PreviousTable& t = tables[current];
            const paradox::Table& source = opened.tables[current];
            DataSet& ds = genel.*(t.dataSet);
            // Points the data set at its target table with no filter or order before rows are
            // appended.
            SetSelectSQL(ds, QLatin1String(t.target), QString(), QString());
            std::vector<Column> columns;
            for (const ColumnMapping& c : t.columns) {
                const int s = source.fieldIndex(QLatin1String(c.source));
                const int d = ds.fieldIndex(QLatin1String(c.target));
                if (s >= 0 && d >= 0)
                    columns.push_back({s, d, source.fields()[size_t(s)].type});
            }
            if (progress.tableStarted)
                progress.tableStarted(QString::fromUtf8(t.progressText), source.recordCount());
            // The keys of the table are drawn from its generator at once, as
            // one block; the rules then find each row's key given.
            const int keyField = ds.fieldIndex(QLatin1String(t.keyColumn));
            const int count = source.recordCount();
            // NewKodu is asked for count values at once, and its return is taken as the last of
            // the block. With 50 records and a return of 1050, the keys run from 1001 to 1050. An
            // empty table asks for nothing.
            const qint64 firstKey =
                count > 0 ? qint64(genel.NewKodu(count, QLatin1String(t.generator))) - count + 1 : 0;
            for (record = 0; record < count; ++record) {
                ds.append();
                if (keyField >= 0)
                    ds.field(keyField).setValue(double(firstKey + record));
                for (const Column& c : columns)
                    ds.field(c.target).setValue(converted(source.value(record, c.source), c.sourceType, ds.fieldDef(c.target)));
                // Each row is posted through the data set's rules but stays uncommitted, because
                // autoCommit was turned off above.
                ds.post();
                if (progress.recordSaved)
                    progress.recordSaved(record + 1);
            }
            result.rows.emplace_back(QLatin1String(t.target), source.recordCount());
            // Reset so that a failure between tables, or at the commit, names no record.
            record = -1;
        }
        // The only commit, reached only after every table has been posted.
        genel.Tervona_Tr.commitRetaining();
    } catch (...) {
        const QString why = errorText(std::current_exception());
        try {
            DataSet& ds = genel.*(tables[current].dataSet);
            if (ds.isEditing())
                ds.cancel();
        } catch (...) {
            // the rollback below is what matters
        }
        try {
            genel.Tervona_Tr.rollbackRetaining();
        } catch (const fb::FbError&) {
            // the connection is gone; nothing was committed
        }
        restore();
        result.rows.clear();
        QString where;
        // current equals the table count only when every table went through and the commit failed,
        // so the message then speaks of saving instead of a file.
        if (current < tables.size()) {
            const PreviousTable& t = tables[current];
            const QString name = QDir::toNativeSeparators(opened.files[current]);
            where = QStringLiteral("Aktarım %1 dosyasında durdu").arg(name);
            // The failed record is named by its 1-based number and by its non-null naming values,
            // such as first and last name for a member. A value that cannot be read is left out
            // rather than hiding the original error.
            if (record >= 0) {
                QStringList naming;
                for (const char* column : t.namingColumns) {
                    const int i = opened.tables[current].fieldIndex(QLatin1String(column));
                    try {
                        const QVariant v = opened.tables[current].value(record, i);
                        if (!v.isNull())
                            naming << (v.typeId() == QMetaType::Double ? decimalText(v.toDouble()) : v.toString());
                    } catch (const paradox::TableError&) {
                    }
                }
                where += QStringLiteral(", %1. kayıtta").arg(record + 1);
                if (!naming.isEmpty())
                    where += QStringLiteral(" (%1)").arg(naming.join(QLatin1Char(' ')));
            }
        } else {
            where = QStringLiteral("Aktarım kaydedilemedi");
        }
        result.message = where + QStringLiteral(":\r\n") + why
                         + QStringLiteral("\r\n\r\nHiçbir kayıt aktarılmadı; veritabanı aktarımdan önceki halindedir.");
        return result;
    }
    // On success, the data sets are restored after the commit, and the per-table row counts stay
    // in the result.
    restore();
    result.committed = true;
    result.message = QStringLiteral("Aktarım işlemi tamamlandı...");
    return result;
}

} // namespace tervona

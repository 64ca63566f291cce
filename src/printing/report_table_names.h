#pragma once

#include <QString>

namespace tervona {

class D_Genel;
class DataSet;

// The data tables layouts name, as the designer offers them.
namespace report_tables {
inline const QString kUyeKarti = QStringLiteral("Üye Kartı");
inline const QString kUyeListesi = QStringLiteral("Üye Listesi");
inline const QString kBakiyelerListesi = QStringLiteral("Bakiyeler Listesi");
inline const QString kTayinBilgileri = QStringLiteral("Tayin Bilgileri");
inline const QString kDegisiklikBilgileri = QStringLiteral("Kabul Tarihi ve Karar Sayisi Degisiklik Bilgileri");
inline const QString kGenelBilgiler = QStringLiteral("Genel Bilgiler");
inline const QString kKursBilgileri = QStringLiteral("Kurs Bilgileri");
inline const QString kOzelDegerler = QStringLiteral("Özel Değerler");
} // namespace report_tables

// A list window whose result query layouts print registers it under its
// table name for as long as it is open ("Üye Listesi" for the member
// list, "Bakiyeler Listesi" for the dues list, "Tayin Bilgileri" for the
// transfer list, the change-log name for the change list).
class OpenReportTable {
public:
    OpenReportTable(QString tableName, DataSet& resultQuery);
    ~OpenReportTable();
    OpenReportTable(const OpenReportTable&) = delete;
    OpenReportTable& operator=(const OpenReportTable&) = delete;

private:
    QString name_;
    DataSet* dataSet_;
};

// The result query registered under a name by the latest window still open.
DataSet* openReportTable(const QString& tableName);

struct ResolvedTable {
    enum Kind {
        Found,          // dataSet
        Empty,          // the empty table "Özel Değerler"
        WindowNotOpen,  // a list table whose window is not open
        Unknown,        // a name the program cannot print
    };
    Kind kind = Unknown;
    DataSet* dataSet = nullptr;
};

// What a table name stands for in the program: the member card's member,
// the organisation settings, the empty table, or a list window's result
// query while that window is open.
ResolvedTable resolveProgramTable(const QString& tableName, D_Genel& genel);

} // namespace tervona

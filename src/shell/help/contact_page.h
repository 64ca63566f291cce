#pragma once

#include <QByteArray>
#include <QString>

namespace tervona {

// "Yardım" → "İrtibat": whom the office turns to. The texts are settings of
// the workstation, in Data/Ini/Irtibat.Ini, section [Irtibat]; a missing
// file is written with texts to fill in. The page is made from them into
// TEMP/irtibat.html with the guide's look and opened in the browser.
struct ContactTexts {
    QString heading;       // Baslik
    QString organisation;  // Kurum
    QString person;        // Kisi
    QString phone;         // Telefon
    QString email;         // EPosta
    QString address;       // Adres
    QString web;           // Web
    QString note;          // Aciklama
};

inline constexpr char kContactIniName[] = "Irtibat.Ini";
inline constexpr char kContactPageName[] = "irtibat.html";

QString ContactIniFile();  // Data/Ini/Irtibat.Ini
// The texts of the file; a missing file is first written with the default
// texts. Keys missing from the file read as their defaults.
ContactTexts LoadContactTexts();
ContactTexts DefaultContactTexts();

// The page (UTF-8 HTML) for the texts, its style sheet and links taken
// from the guide's folder. Every text is shown as it is, never as markup.
QByteArray ContactPageHtml(const ContactTexts& texts, const QString& helpFolder);

// Writes the page into TEMP; its path, or empty when it could not be written.
QString WriteContactPage();
// Writes and opens it; a page that could not be written is said so.
bool OpenContactPage();

} // namespace tervona

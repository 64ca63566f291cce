#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tervona {

// INI files as the program keeps them: code page 1254, CR LF line ends,
// "[Section]" headers and "Key=Value" lines.
//
// Sections, keys, comments and blank lines keep their order and spelling
// when the file is rewritten, so keys written by other versions or by hand
// survive. Section and key names are compared without regard to case; when
// a name appears twice the first one counts.
//
// Values are stored as they are, except a value that would not read back
// the same way (one with a control character, with leading or trailing
// blanks, or starting with '"'): it is written between double quotes with
// the escapes \\ \" \r \n \t \xHH. A value read between double quotes loses
// them and has its escapes resolved; an unknown escape stays as written.
class IniFile {
public:
    enum class Access {
        Shared,     // the permissions of an existing file, else the usual ones
        OwnerOnly,  // 0600: files that hold passwords
    };

    // Reads path; a missing or unreadable file leaves the object empty and
    // gives false.
    bool load(const QString& path);

    // Writes the whole file under a temporary name and renames it over path,
    // so a reader never sees half a file. False when it could not be written.
    bool save(const QString& path, Access access = Access::Shared) const;

    static IniFile fromBytes(const QByteArray& cp1254Text);
    QByteArray toBytes() const;

    QStringList sections() const;
    QStringList keys(const QString& section) const;
    bool contains(const QString& section, const QString& key) const;

    QString value(const QString& section, const QString& key, const QString& fallback = QString()) const;
    // "1"/"0" as written here; "true"/"false" and other integers are accepted;
    // anything else reads as fallback.
    bool boolValue(const QString& section, const QString& key, bool fallback) const;
    int intValue(const QString& section, const QString& key, int fallback) const;

    // Replaces the value of an existing key in place, or appends the key to
    // the section (appending the section when it is new).
    void setValue(const QString& section, const QString& key, const QString& value);
    void setBool(const QString& section, const QString& key, bool value);
    void setInt(const QString& section, const QString& key, int value);

    bool removeKey(const QString& section, const QString& key);
    // Drops the section with its header, keys and the lines below them; a
    // section written again afterwards is appended at the end of the file.
    bool removeSection(const QString& section);
    void clear();

private:
    struct Line {
        bool isEntry = false;
        QString key;    // entries
        QString value;  // entries, unescaped
        QString text;   // other lines, as read
    };
    struct Section {
        bool hasHeader = false;  // lines before the first header have none
        QString name;
        QList<Line> lines;
    };

    const Section* findSection(const QString& name) const;
    Section* findSection(const QString& name);
    const Line* findEntry(const QString& section, const QString& key) const;

    QList<Section> sections_;
};

} // namespace tervona

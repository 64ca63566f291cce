#pragma once

// Follows the links of HTML pages as a browser would: every href and src
// of a page, relative or a file address, must name an existing file, and a
// place (#id) must be an id on the page it names.

#include <QString>
#include <QStringList>

namespace tervona::test {

struct PageLinks {
    QStringList local;     // every href/src that names a file, as written
    QStringList external;  // http, https and mailto addresses
};

PageLinks LinksOf(const QString& htmlFile);
QStringList IdsOf(const QString& htmlFile);

// What is wrong with the links of the page, one line each; empty when
// every link leads somewhere.
QStringList BrokenLinks(const QString& htmlFile);

// Whether the address (a path or a file address, with or without a place)
// names an existing file and, with a place, an id on it; else why not.
QString WhyNotThere(const QString& address, const QString& relativeTo = {});

} // namespace tervona::test

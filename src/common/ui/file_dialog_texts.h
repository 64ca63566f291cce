#pragma once

// Qt's own file dialog in Turkish where its translation leaves English:
// the kind of a file it cannot name ("unknown") and the dates of its
// detail view (month names of the system's locale, "Dec").

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

namespace tervona {

class TurkishFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    enum Column { Name, Size, Kind, Modified };

    static QString kindOf(const QFileInfo& info)
    {
        if (info.isDir())
            return QStringLiteral("Klasör");
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? QStringLiteral("Dosya") : suffix.toUpper() + QStringLiteral(" Dosyası");
    }
    static QString dateOf(const QDateTime& time)
    {
        return time.isValid() ? time.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole && (index.column() == Kind || index.column() == Modified)) {
            if (auto* files = qobject_cast<QFileSystemModel*>(sourceModel())) {
                const QFileInfo info = files->fileInfo(mapToSource(index));
                return index.column() == Kind ? kindOf(info) : dateOf(info.lastModified());
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt's own dialog (the desktop's may not be there) with the columns above.
inline void UseTurkishFileColumns(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new TurkishFileColumns(&dialog));
}

} // namespace tervona

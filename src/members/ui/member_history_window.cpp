/*
 * A dialog lists one member's recorded changes. The constructor builds a title strip, a read-only
 * six-column table, a count label and a Close button, then calls reload. reload fetches the
 * entries for memberKey_ from module_ and puts one entry on each table row.
 */
#include "members/ui/member_history_window.h"

#include "members/member_history.h"
#include "uicore/window_parts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tervona {

namespace {

// The enum order matches the header labels and the cells array in reload; ColumnCount sizes the
// table and that array.
enum Column { Time, User, Field, Change, Kind, Station, ColumnCount };

// An empty side is shown as "(boş)". For example, old "" and new "5" give "(boş) → 5".
QString changeText(const HistoryEntry& e)
{
    const QString none = QStringLiteral("(boş)");
    return (e.oldValue.isEmpty() ? none : e.oldValue) + QStringLiteral(" → ")
           + (e.newValue.isEmpty() ? none : e.newValue);
}

} // namespace

MemberHistoryWindow::MemberHistoryWindow(MemberHistoryModule& module, double memberKey, const QString& memberName,
                                         QWidget* parent)
    : QDialog(parent), module_(module), memberKey_(memberKey)
{
    setObjectName(QLatin1String(kMemberHistoryFormName));
    setWindowTitle(ProgramWindowCaption());
    setSizeGripEnabled(true);
    auto* column = new QVBoxLayout(this);
    QString title = QStringLiteral("Üye Geçmişi");
    // The member name is added to the title only when it is not blank after trimming.
    if (!memberName.trimmed().isEmpty())
        title += QStringLiteral(" - ") + memberName.trimmed();
    column->addWidget(MakePictureTitleStrip(title, this));

    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName(QStringLiteral("GecmisTablosu"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Tarih"), QStringLiteral("Kullanıcı"), QStringLiteral("Alan"),
                                       QStringLiteral("Eski → Yeni"), QStringLiteral("İşlem"),
                                       QStringLiteral("İş İstasyonu")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(table_, 1);

    auto* line = new QHBoxLayout;
    auto* count = new QLabel(this);
    count->setObjectName(QStringLiteral("KayitSayisi"));
    auto* close = new QPushButton(QStringLiteral("Kapat"), this);
    close->setObjectName(QStringLiteral("KapatBtn"));
    close->setToolTip(QStringLiteral("Kapat (Esc)"));
    // With auto-default off, Close does not become the default button when it takes focus; it
    // closes the dialog through accept.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    line->addWidget(count, 1);
    line->addWidget(close);
    column->addLayout(line);
    resize(980, 520);
    reload();
}

// setRowCount resizes the table to the current entries, and every cell gets a new item, so a
// second call replaces the earlier rows. The Station cell also shows the program as a tooltip when
// it is not empty.
void MemberHistoryWindow::reload()
{
    const std::vector<HistoryEntry> entries = module_.memberHistory(memberKey_);
    table_->setRowCount(int(entries.size()));
    int row = 0;
    for (const HistoryEntry& e : entries) {
        const QString cells[ColumnCount] = {HistoryTimeText(e.time), HistoryUserText(e.account, e.programUser),
                                            e.caption,          changeText(e),
                                            HistoryKindText(e.kind), HistoryStationText(e.station, e.program)};
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == Station && !e.program.isEmpty())
                item->setToolTip(e.program);
            table_->setItem(row, c, item);
        }
        ++row;
    }
    table_->resizeColumnsToContents();
    // The count label is found by the object name set in the constructor; an empty history shows
    // the no-changes text instead of a count.
    if (auto* count = findChild<QLabel*>(QStringLiteral("KayitSayisi")))
        count->setText(entries.empty() ? QStringLiteral(" Bu üye için kayıtlı değişiklik yok")
                                       : QStringLiteral(" Değişiklik sayısı: %1").arg(entries.size()));
}

} // namespace tervona

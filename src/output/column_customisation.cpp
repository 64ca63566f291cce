#include "output/column_customisation.h"

#include "common/text_rules.h"
#include "common/user_dialogs.h"

#include <algorithm>

namespace tervona {

ColumnCustomisation::ColumnCustomisation(const GridLayout& grid)
    : m_work(grid)
{
}

QString ColumnCustomisation::lineText(int line) const
{
    const GridColumn& column = m_work.columns[size_t(line)];
    return column.caption + QLatin1Char('-') + column.fieldName;
}

void ColumnCustomisation::setAllChecked(bool checked)
{
    for (GridColumn& column : m_work.columns)
        column.visible = checked;
}

QString ColumnCustomisation::checkAllCaption(bool checked)
{
    return checked ? QStringLiteral("Hepsini Kaldır") : QStringLiteral("Hepsini İşaretle");
}

QString ColumnCustomisation::totalText() const
{
    return QStringLiteral("Toplam Sütun Sayısı : ") + QString::number(count());
}

GridColumn* ColumnCustomisation::selectedColumn()
{
    return hasSelection() ? &m_work.columns[size_t(m_selected)] : nullptr;
}

void ColumnCustomisation::swap(int line, int other)
{
    std::swap(m_work.columns[size_t(line)], m_work.columns[size_t(other)]);
    m_selected = other;
}

void ColumnCustomisation::moveUp()
{
    if (m_selected > 0)
        swap(m_selected, m_selected - 1);
}

void ColumnCustomisation::moveDown()
{
    if (m_selected >= 0 && m_selected < count() - 1)
        swap(m_selected, m_selected + 1);
}

void ColumnCustomisation::search(const QString& text)
{
    const QString wanted = TrUpper(text);
    for (int line = 0; line < count(); ++line) {
        if (TrUpper(lineText(line)).startsWith(wanted))
            m_selected = line;
    }
}

bool ColumnCustomisation::accept(GridLayout& grid) const
{
    const bool anyChecked = std::any_of(m_work.columns.begin(), m_work.columns.end(),
                                        [](const GridColumn& column) { return column.visible; });
    if (!anyChecked) {
        userDialogs().information(QStringLiteral("Bilgi"), QStringLiteral("En az bir tane alan seçmelisiniz"));
        return false;
    }
    grid = m_work;
    return true;
}

} // namespace tervona

#pragma once

#include "output/grid_layout.h"

#include <QString>
#include <functional>

namespace tervona {

class DataSet;

// Called once per exported row with the number of rows written so far.
using ExportProgress = std::function<void(int rowsDone)>;

// Writes the visible columns of every row of the data set as tab-separated
// text to base + n + ".txt", n being the smallest number from 1 whose file
// is not held open by a spreadsheet program (an older export there is
// written over), in code page 1254 with CR LF. Line breaks inside a
// text become blanks and double quotes are dropped. The folder of base is
// created when missing. Gives the file written; empty when the data set is
// closed or no file could be created.
QString ExportGridText(DataSet& data, const GridLayout& grid, const QString& base,
                       const ExportProgress& progress = {});

// Writes the visible columns of every row as an HTML table to
// base + ".html". Gives the file written; empty when the data set is closed
// or the file could not be written.
QString ExportGridHtml(DataSet& data, const GridLayout& grid, const QString& base,
                       const ExportProgress& progress = {});

} // namespace tervona

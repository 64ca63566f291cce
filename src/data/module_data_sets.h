#pragma once

#include <vector>

namespace tervona {

class D_Dosya;
class D_Genel;
class DataSet;

// Every data set a data module owns, in the order it declares them.
std::vector<DataSet*> DataSetsOf(D_Genel& genel);
std::vector<DataSet*> DataSetsOf(D_Dosya& dosya);

} // namespace tervona

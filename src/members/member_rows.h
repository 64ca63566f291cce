#pragma once

namespace tervona {

class D_Genel;
class DataSet;

// What the member lists' result sets share.

// The delegate flags of a member row (KONFGYK, SENGYK, SUBEGYK) as the
// grid shows them: calculated fields KONFGYK_STR ... holding "Evet" where
// the flag is set. Installs the set's calculation.
void AddDelegateFlagTexts(DataSet& query);

// The rows of a set listing UYE rows, counted by member key; -1 when the
// set is closed or counting failed.
int CountListedMembers(DataSet& query, D_Genel& genel);

// The member key (BLUYEKODU) of the set's current row; 0 when the set is
// closed or empty.
double CurrentMemberKey(DataSet& query);

} // namespace tervona

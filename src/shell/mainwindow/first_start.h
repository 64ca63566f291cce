#pragma once

#include <QString>
#include <functional>

namespace tervona {

// The question of a workstation's first start, before any database exists.
QString FirstStartQuestion();

// What the first start of a workstation does before the first login. In
// server mode without databases it first asks whether this computer keeps
// the data itself: on No the connection settings open (the clerk ticks
// "Programı Client Olarak Kullanacağım" there), and no database is made
// while client mode is stored. Otherwise the two empty databases are made
// with the password given, and the clerk is told so; not when the
// embedded engine is closed to the user (EngineAccessProblem), which the
// caller tells. Returns true when it made them.
bool PrepareFirstStart(const QString& firstPassword, const std::function<void()>& openConnectionSettings);

} // namespace tervona

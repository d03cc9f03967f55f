#pragma once

#include <QProcessEnvironment>

#include <functional>

namespace vex::test {

// Runs the current row of the running test function again in a child
// process of the same test program, set up by `prepare` in the child before
// it starts (which ends the child with 125 where the system does not allow
// it: the row is then skipped), and makes the child's verdict the row's.
// testClass is the class name QTest reports ("tst_Kelvaro").
void runRowInChild(const char *testClass, const std::function<void()> &prepare, QProcessEnvironment env);

// Permissions do not bind the superuser. A test row that needs them to bind
// calls this when geteuid() == 0: the row runs again in a child that has
// become nobody (uid and gid 65534), with its own TMPDIR and HOME, open to it.
void runRowUnprivileged(const char *testClass);

} // namespace vex::test

#pragma once

namespace vex::test {

// Permissions do not bind the superuser. A test row that needs them to bind
// calls this when geteuid() == 0: the row runs again in a child process of
// the same test program that has become nobody (uid and gid 65534), with
// its own TMPDIR and HOME, open to it, and its verdict becomes the
// row's. testClass is the class name QTest reports ("tst_Kelvaro").
void runRowUnprivileged(const char *testClass);

} // namespace vex::test

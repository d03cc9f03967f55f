#pragma once

#include <QString>

// Web colour text of a colour value &HBBGGRR: "#" and red, green and blue as
// two upper-case hexadecimal digits each. Values of more than six digits keep
// them all and are cut the same way, as they always were.
QString WebColorText(qint32 color);

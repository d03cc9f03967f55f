#include "platform/missingqttexts.h"

#include <cstring>

namespace vex {

namespace {
struct Text
{
    const char *context;
    const char *source;
    const char *chinese;
};

// What the type column of a file dialog says for what is not a typed file.
constexpr Text kTexts[] = {
    {"QAbstractFileIconProvider", "Folder", "文件夹"},
    {"QAbstractFileIconProvider", "File Folder", "文件夹"},
    {"QAbstractFileIconProvider", "Drive", "驱动器"},
    {"QAbstractFileIconProvider", "File", "文件"},
    {"QAbstractFileIconProvider", "Shortcut", "快捷方式"},
    {"QAbstractFileIconProvider", "Alias", "快捷方式"},
    {"QAbstractFileIconProvider", "Unknown", "未知"},
};
} // namespace

QString MissingQtTexts::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (!context || !sourceText)
        return {};
    for (const Text &t : kTexts)
        if (std::strcmp(t.context, context) == 0 && std::strcmp(t.source, sourceText) == 0)
            return QString::fromUtf8(t.chinese);
    return {};
}

} // namespace vex

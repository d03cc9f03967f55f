#pragma once

// The controls of our own that the forms hold, for headers that only name
// them.
namespace vex {
class DirListBox;
class DriveListBox;
class FileListBox;
class MciPlayer;
class RichTextBox;
class WebBrowser;
} // namespace vex

"""The settings file as shipped.

Line order matters to the reader and the writer of the settings file:
- the reader finds a key only on a line right after its own section header or
  after a line holding "=", so there are no blank lines and every key follows
  its header directly;
- the writer replaces the first line after a header containing the section
  name whose text contains the key, so a key's own line comes before every
  later line that contains its text (资料1 before 资料10…资料19, 默认编辑
  before 指定默认编辑, 菜单字体主颜色 before 菜单字体主颜色VB, the editor path
  keys before 默认编辑, whose value names an editor);
- the header "[图片编辑器]" also contains "编辑器". It stands before
  "[编辑器]", so a write to an editor key finds that key once, in the one
  region that begins at "[图片编辑器]" and runs on through "[编辑器]"; were it
  after, every write of an editor key would add a second copy of the line at
  the end of the file. The picture editor paths therefore must not contain
  the text of an editor key.
"""

# The start permit of the effect search program: the value the main program
# writes to refuse a start (and when its window closes); it grants with 1.
PERMIT_REFUSED = "0"
PERMIT_GRANTED = "1"

SECTIONS = [
    ("password", [
        ("password1", "1"),   # start-up password check off
        ("password2", ""),
        ("password3", "0"),   # no password set yet
    ]),
    ("database", [("资料1", "用户")] + [("资料%d" % i, "") for i in range(2, 29)]),
    ("打字", [("打字1", "1")]),          # typing sound off
    ("查看", [("查看1", "0")]),
    ("背景音乐", [("背景音乐1", "1")]),  # no start-up tune
    ("菜单", [
        ("主菜单字体大小", "9"),
        ("子菜单字体大小", "9"),
        ("子菜单字体设置", "宋体"),
        ("菜单字体主颜色", "黑色"),
        ("菜单字体主颜色VB", "0"),
        ("菜单焦点时颜色", "蓝色"),
        ("菜单焦点时颜色VB", "16711680"),
    ]),
    ("音效", [("总音效", "1")]),
    ("自动备份", [
        ("自动备份", "1"),
        ("ff", "1"),
        ("pnod", PERMIT_REFUSED),
    ]),
    ("文本背景颜色", [
        ("文本背景颜色", "&H80000005"),
        ("控件背景颜色", "&H8000000F"),
        ("按钮背景颜色", "&H8000000F"),
    ]),
    ("图片编辑器", [
        ("FLASH", "/usr/bin/inkscape "),
        ("Fireworks", "/usr/bin/krita "),
        ("Photoshop", "/usr/bin/gimp "),
    ]),
    ("编辑器", [
        ("FrontPage", "/usr/bin/bluefish "),
        ("Dreamweaver", "/usr/bin/kompozer "),
        ("MS Word", "/usr/bin/lowriter "),
        ("NOTEPAD", "/usr/bin/gedit "),
        ("myselfsetname", ""),
        ("myselfsetlaod", ""),
        ("默认编辑", "MS 记事本"),
        ("指定默认编辑", "0"),
    ]),
    ("窗体位置", [("特效栏位置", "0")]),
    ("窗体动画", [("窗体动画", "1")]),
]


def ini_lines():
    lines = []
    for section, keys in SECTIONS:
        lines.append("[%s]" % section)
        for key, value in keys:
            lines.append("%s=%s" % (key, value))
    return lines


def check_order(lines):
    """Simulates the writer's substring search for every key and fails when
    it would land on another line than the key's own, once or twice."""
    problems = []
    for section, keys in SECTIONS:
        for key, _value in keys:
            own = lines.index("%s=%s" % (key, dict(keys)[key]), lines.index("[%s]" % section))
            hits = []
            i = 0
            while i < len(lines):
                line = lines[i].strip()
                if "[" in line and section in line:
                    j = i + 1
                    found = None
                    while j < len(lines):
                        if key in lines[j].strip():
                            found = j
                            break
                        j += 1
                    hits.append(found)
                    i = (found if found is not None else len(lines)) + 1
                    continue
                i += 1
            if hits != [own]:
                problems.append((section, key, hits, own))
    return problems


def ini_bytes():
    lines = ini_lines()
    problems = check_order(lines)
    if problems:
        raise SystemExit("settings line order breaks the writer: %r" % problems)
    return ("\r\n".join(lines) + "\r\n").encode("gbk")

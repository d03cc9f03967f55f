#!/usr/bin/env python3
"""Writes the whole shipped program folder content into content/.

Run from the repository root:  python3 scripts/gen_content/generate.py
Everything is drawn, composed or synthesised here with the standard library;
the output is the same on every run. The folder is emptied first, so a file
that is no longer generated does not linger.
"""

import os
import shutil
import sys

sys.dont_write_bytecode = True  # keep the script folder free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import artwork  # noqa: E402
import effects_a  # noqa: E402
import effects_b  # noqa: E402,F401  (registers its effects in effects_a.EFFECTS)
import effects_c  # noqa: E402,F401  (registers its effects in effects_a.EFFECTS)
import effects_d  # noqa: E402,F401  (registers its effects in effects_a.EFFECTS)
import pages  # noqa: E402
import settings  # noqa: E402
import songs  # noqa: E402
import sounds  # noqa: E402
from rtfwriter import rtf_document  # noqa: E402

CATEGORY_FOLDERS = ["4.0", "1.0", "菜单", "图片", "文字", "鼠标", "链接", "时间", "页面", "窗口", "娱乐", "其它"]

# A category is a library worth opening only with a real choice in it.
MINIMUM_EFFECTS = 10


def gbk(text):
    """Pages are kept in GBK with CR LF line ends, as the programs write theirs."""
    return text.replace("\r\n", "\n").replace("\n", "\r\n").encode("gbk")


def build():
    """relative path -> bytes of every file of the tree."""
    files = {}
    files["system.ini"] = settings.ini_bytes()

    # effect library, favourites, template
    by_folder = {}
    for folder, name, html in effects_a.EFFECTS:
        path = "html/最新/%s/%s" % (folder, name)
        if path in files:
            raise SystemExit("%s is made twice" % path)
        try:
            html.encode("gbk")
        except UnicodeEncodeError as e:
            raise SystemExit("%s holds a character outside GBK: %r" % (path, html[e.start]))
        files[path] = rtf_document(html)
        by_folder[folder] = by_folder.get(folder, 0) + 1
    for folder in CATEGORY_FOLDERS:
        if by_folder.get(folder, 0) < MINIMUM_EFFECTS:
            raise SystemExit("category %s has fewer than %d effects" % (folder, MINIMUM_EFFECTS))
    for name, text in pages.FAVOURITES:
        files["html/用户自添加/" + name] = rtf_document(text)
    files["html/000.txt"] = rtf_document(pages.TEMPLATE)

    # music
    for path, data, secs in songs.render_all():
        if path.startswith("song/song") and not 20 <= secs <= 60:
            raise SystemExit("%s lasts %.1f s" % (path, secs))
        files[path] = data
    files["song/声音/3.wav"] = sounds.typing_click()

    # operation sound sets
    for n in range(1, 17):
        for name, data in sounds.sound_set(n).items():
            files["动画图片/ico/%d/%s" % (n, name)] = data

    # pictures
    for k, data in enumerate(artwork.animation_frames(), start=1):
        files["动画图片/ico/icon%d.ico" % k] = data
    files.update(artwork.scheme_pictures())
    files.update(artwork.user_pictures())
    files.update(artwork.toolbar_icons())
    files["system/vexaly.png"] = artwork.app_icon()
    files["system/splash.png"] = artwork.splash()
    files["system/about.png"] = artwork.about_picture()

    # pages
    files["system/1.html"] = gbk(pages.START_PAGE)
    files["system/心情.html"] = gbk(pages.PREVIEW_PAGE)
    files["system/转载/jstur.htm"] = gbk(pages.TUTORIAL)
    files["help/help.htm"] = gbk(pages.HELP)
    files["help/高级编辑.htm"] = gbk(pages.HELP_EDITOR)
    files["help/粘贴板.htm"] = gbk(pages.HELP_CLIPBOARD)
    return files


def main():
    root = os.path.normpath(os.path.join(HERE, "..", "..", "content"))
    files = build()
    if os.path.isdir(root):
        for entry in os.listdir(root):
            p = os.path.join(root, entry)
            if os.path.isdir(p) and not os.path.islink(p):
                shutil.rmtree(p)
            else:
                os.remove(p)
    os.makedirs(root, exist_ok=True)
    total = 0
    for rel in sorted(files):
        path = os.path.join(root, *rel.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(files[rel])
        total += len(files[rel])
    print("wrote %d files, %d bytes, into %s" % (len(files), total, root))


if __name__ == "__main__":
    main()

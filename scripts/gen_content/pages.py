"""Help pages, the tutorial, the simplified window's start page, the preview
page, the favourites samples and the new-document template."""

GBK_HEAD = """<html>
<head>
<meta charset="gbk">
<title>%s</title>
<style>
body { font-family: 宋体, "WenQuanYi Zen Hei", sans-serif; font-size: 14px; line-height: 1.7; margin: 0; background: #f4f7fb; color: #223; }
.page { max-width: 760px; margin: 0 auto; background: #fff; padding: 20px 36px 36px; min-height: 100%%; }
h1 { color: #1f4e8c; border-bottom: 2px solid #1f4e8c; padding-bottom: 6px; font-size: 22px; }
h2 { color: #1f4e8c; font-size: 17px; margin-top: 26px; }
code, pre { font-family: "Courier New", monospace; background: #f0f0f0; }
pre { padding: 8px 12px; border: 1px solid #ddd; overflow: auto; }
.tip { background: #fff8dc; border-left: 4px solid #e0a800; padding: 6px 12px; }
table { border-collapse: collapse; }
td, th { border: 1px solid #bcd; padding: 4px 10px; }
th { background: #e6eef8; }
</style>
</head>
<body>
<div class="page">
"""
GBK_TAIL = """</div>
</body>
</html>
"""


def help_page(title, body):
    return GBK_HEAD % title + body.strip("\n") + "\n" + GBK_TAIL


HELP = help_page("Vexaly 帮助中心", r"""
<h1>Vexaly 帮助中心</h1>
<p>Vexaly 是一个帮助你制作网页的小助手。它收集了许多现成的网页特效（菜单、图片、文字、鼠标、时钟、页面和窗口等效果），
你可以挑选、阅读、修改、预览这些特效的代码，然后把它们复制到自己的网页里。</p>

<h2>一、主窗口</h2>
<p>主窗口分为几个部分：</p>
<ul>
<li><b>特效栏</b>（左侧）：有“素材”、“特效”、“收藏”三个标签页。</li>
<li><b>编辑区</b>（中间）：显示并编辑选中特效的代码，支持撤消和恢复。</li>
<li><b>工具栏和浏览栏</b>（上方）：打开、另存、剪切、复制、粘贴等常用命令，以及地址栏。</li>
<li><b>操作栏</b>（下方）：本地预览、外部预览、全屏预览、高级编辑等按钮。</li>
</ul>
<p>特效栏可以停靠在左边或右边，也可以隐藏；设置会在下次启动时保留。</p>

<h2>二、特效库</h2>
<p>在“特效”标签页的下拉框中选择一个分类，例如“菜单链接”或“图片特效”，下面的列表就会列出这一类的全部特效。
单击一个特效，它的代码就出现在编辑区中。你可以直接修改代码，然后：</p>
<ul>
<li>单击“本地预览”，在主窗口内嵌的浏览器中查看效果；</li>
<li>单击“外部预览”，用系统默认的浏览器查看；</li>
<li>单击“全屏预览”，在全屏窗口中查看，按关闭按钮返回。</li>
</ul>
<p>改好的代码可以保存回特效库，也可以用“生成新特效”另存为一个新的特效。不要的特效可以删除或改名。</p>
<p class="tip">提示：有些特效只在某一种浏览器中有效；鼠标类特效一般不能在同一个网页里使用多次。</p>

<h2>三、收藏</h2>
<p>“收藏”标签页保存你自己的代码和特效。编辑区中的任何文本都可以存为收藏，也可以把收藏导出成网页或文本文件。
搜索助手找到的网页文件也会复制到这里。</p>

<h2>四、素材</h2>
<p>“素材”标签页管理音乐素材（MIDI 等）和图片素材（GIF、JPG、BMP 等）。你可以导入、试听、查看、改名、导出和删除素材。
图片可以在图片查看窗口中打开，并交给你设置好的图片编辑程序处理。</p>

<h2>五、编辑工具</h2>
<p>“编辑”菜单中的“编辑 ...”打开编辑工具窗口，里面有：查找和替换、文字格式、特殊符号、HTML 标记和 ASP 关键字列表、
表单元素生成器等。选中一项后单击“插入”，代码就插入到编辑区光标所在的位置。</p>
<p>“粘贴控制板”可以收集你在任何程序里复制的六段文字，单击一段就把它插入编辑区，详见
<a href="粘贴板.htm">粘贴控制板说明</a>。</p>

<h2>六、高级编辑</h2>
<p>操作栏的“高级编辑”把当前代码交给外部的网页编辑器（例如你设置好的网页编辑程序、文字处理程序或记事本）继续编辑，详见
<a href="高级编辑.htm">高级编辑说明</a>。</p>

<h2>七、设置中心</h2>
<p>“设置”菜单中的“设置选项 ...”（F7）可以选择操作音效、打字音效、启动音乐、启动密码、菜单字体和颜色、默认编辑器、
自动备份以及窗体风格（十七种配色方案或自定义颜色）。每一项改动都会立即保存。</p>

<h2>八、自动备份</h2>
<p>打开自动备份后，每隔一分钟 Vexaly 会把编辑区的内容备份一次。如果程序意外退出，下次启动时会询问你是否恢复备份的文本。</p>

<h2>九、常用快捷键</h2>
<table>
<tr><th>按键</th><th>功能</th></tr>
<tr><td>Ctrl+F</td><td>编辑工具窗口</td></tr>
<tr><td>Ctrl+I</td><td>粘贴控制板</td></tr>
<tr><td>Ctrl+F8</td><td>外部预览</td></tr>
<tr><td>Ctrl+F7</td><td>全屏预览</td></tr>
<tr><td>F5</td><td>特效教程</td></tr>
<tr><td>F7</td><td>设置选项</td></tr>
<tr><td>F11</td><td>个人资料</td></tr>
<tr><td>F12</td><td>帮助中心</td></tr>
<tr><td>F1</td><td>关于</td></tr>
</table>
""")

HELP_EDITOR = help_page("高级编辑说明", r"""
<h1>高级编辑说明</h1>
<p>“高级编辑”把编辑区中的代码交给一个外部的网页编辑器，让你用更强大的工具继续修改。</p>

<h2>一、选择编辑器</h2>
<p>单击操作栏的“高级编辑”，会出现“编辑”窗口。在“请选择网页编辑器”中选择一个编辑器：FrontPage、Dreamweaver、MS Word、
MS 记事本，或者你自己指定的编辑器（“自定义”）。</p>

<h2>二、两种交给编辑器的方式</h2>
<ul>
<li><b>立即确定</b>：代码写入你个人文件夹中的交接文件 <code>Vexaly-预览.html</code>，然后立即用选中的编辑器打开它。</li>
<li><b>选择确定</b>：先让你选择一个文件名把代码保存下来，再用选中的编辑器打开这个文件。</li>
</ul>

<h2>三、设置编辑器的位置</h2>
<p>如果编辑器无法打开，多半是它的位置不对。选中这个编辑器，单击它旁边的“设置”按钮，在对话框中找到编辑器的程序文件即可。
“自定义”一栏会先请你输入编辑器的名称，再选择程序文件。“重置”把四个固定编辑器的位置恢复为默认值。</p>

<h2>四、默认编辑器</h2>
<p>单击“高级设置”，选择一个编辑器并单击“确定”，它就成为默认编辑器：以后单击“高级编辑”时不再出现“编辑”窗口，
而是请你保存文件后直接用它打开。想恢复原来的方式，请打开“设置中心”，在“高级”一页中选择“不设置”。</p>

<p class="tip">提示：编辑器在外部修改的内容不会自动回到 Vexaly。修改完后，可以在 Vexaly 中用“文件”菜单重新打开这个文件。</p>
""")

HELP_CLIPBOARD = help_page("粘贴控制板说明", r"""
<h1>粘贴控制板说明</h1>
<p>粘贴控制板是一个总在最前面的小窗口，它会把你在任何程序中复制的文字依次收集到六个小格子里，方便你随时把它们插入 Vexaly 的编辑区。</p>

<h2>一、打开</h2>
<p>在主窗口的“编辑”菜单中选择“粘贴控制板”，或者按 Ctrl+I。</p>

<h2>二、收集文字</h2>
<ul>
<li>控制板每秒查看一次剪贴板。每复制一段新的文字，它就被放进下一个格子；六个格子都满了以后，从第一个格子重新开始覆盖。</li>
<li>连续两次复制同样的文字只收集一次。</li>
<li>第一个格子空着时，新的文字总是先放进第一个格子。</li>
</ul>

<h2>三、使用文字</h2>
<p>把鼠标移到一个格子上，它会变成绿色，窗口上方显示这段文字的开头。单击这个格子，文字就插入到主窗口编辑区的光标位置。
格子里的文字也可以直接修改。</p>

<h2>四、其它按钮</h2>
<table>
<tr><th>按钮</th><th>作用</th></tr>
<tr><td>显示Windows粘贴板</td><td>在下方显示剪贴板中当前的文字；再单击一次收起。</td></tr>
<tr><td>清空剪贴控制板</td><td>清空六个格子，同时清空系统剪贴板。</td></tr>
<tr><td>使用说明</td><td>打开本页。</td></tr>
<tr><td>-</td><td>把控制板最小化。</td></tr>
</table>
<p class="tip">提示：关闭控制板后，格子里的文字就不再保留，下次打开时从空白开始。</p>
""")

TUTORIAL = help_page("网页特效使用教程", r"""
<h1>网页特效使用教程</h1>
<p>网页特效就是一小段 HTML 代码，里面常常带有 JavaScript 脚本和 CSS 样式。只要把它正确地放进你的网页，
网页就会有动态的菜单、会动的文字、跟随鼠标的图案等效果。下面说明怎样把 Vexaly 特效库中的特效用到你自己的网页中。</p>

<h2>第一步：挑选特效</h2>
<p>在特效栏中选择一个分类，再单击一个特效。先用“本地预览”看看效果，满意了再使用。</p>

<h2>第二步：看懂特效的结构</h2>
<p>一个特效通常由三部分组成：</p>
<pre>&lt;style&gt; ... &lt;/style&gt;      ← 样式，放在 &lt;head&gt; 与 &lt;/head&gt; 之间
&lt;div id="menu"&gt; ... &lt;/div&gt; ← 网页内容，放在 &lt;body&gt; 里你想让它出现的位置
&lt;script&gt; ... &lt;/script&gt;    ← 脚本，放在 &lt;/body&gt; 之前</pre>
<p>特效里如果有“放在 HEAD 中”或“放在 BODY 中”之类的说明，就按说明去做。</p>

<h2>第三步：复制代码</h2>
<ol>
<li>在编辑区中选中需要的那部分代码（或者用“复制代码”复制全部）。</li>
<li>打开你自己网页的源代码。</li>
<li>把样式粘贴到 <code>&lt;head&gt;</code> 里，把内容和脚本粘贴到 <code>&lt;body&gt;</code> 里。</li>
<li>保存网页，用浏览器打开看看效果。</li>
</ol>

<h2>第四步：修改成自己的</h2>
<ul>
<li>文字：直接修改代码中的中文，例如菜单的名称、滚动的公告。</li>
<li>颜色：修改样式中的颜色值，例如 <code>#ff0000</code> 是红色。可以用“屏幕取色”工具得到任何颜色的网页色值。</li>
<li>速度：脚本中 <code>setInterval(..., 50)</code> 里的数字是间隔的毫秒数，数字越小动得越快。</li>
</ul>

<h2>常见问题</h2>
<p><b>为什么放进网页后没有效果？</b> 最常见的原因是脚本放在了它要找的元素前面。把 <code>&lt;script&gt;</code> 移到 <code>&lt;/body&gt;</code> 之前试试。
另外，两个特效里如果用了同样的 id 或者同样的函数名，它们会互相干扰，请把其中一个改个名字。</p>
<p><b>鼠标特效能放几个？</b> 鼠标类特效会接管整个页面的鼠标事件，一个网页里最好只放一个。</p>
<p><b>中文变成了乱码？</b> 请在网页的 <code>&lt;head&gt;</code> 中写明编码，例如 <code>&lt;meta charset="gbk"&gt;</code>，并且用同样的编码保存文件。</p>
<p class="tip">动手试一试：打开“文字特效”中的“打字机效果”，把其中的句子换成你自己的话，再预览一下吧！</p>
""")

START_PAGE = r"""<html>
<head>
<meta charset="gbk">
<title>欢迎使用 Vexaly</title>
<style>
html, body { margin: 0; height: 100%; overflow: hidden; font-family: 宋体, "WenQuanYi Zen Hei", sans-serif; }
body { background: linear-gradient(135deg, #1d2b64, #3b5998 50%, #6a3093); color: #fff; }
#stage { position: absolute; left: 0; right: 0; top: 50%; transform: translateY(-50%); text-align: center; }
#logo span { display: inline-block; font: bold 64px Arial, sans-serif; opacity: 0; transform: translateY(-40px) rotate(-20deg);
  animation: drop 0.7s forwards; text-shadow: 0 4px 12px rgba(0,0,0,0.4); }
#logo span:nth-child(1) { animation-delay: 0.1s; color: #ffd54f; }
#logo span:nth-child(2) { animation-delay: 0.25s; color: #ff8a65; }
#logo span:nth-child(3) { animation-delay: 0.4s; color: #4fc3f7; }
#logo span:nth-child(4) { animation-delay: 0.55s; color: #aed581; }
#logo span:nth-child(5) { animation-delay: 0.7s; color: #ba68c8; }
#logo span:nth-child(6) { animation-delay: 0.85s; color: #fff176; }
@keyframes drop { to { opacity: 1; transform: none; } }
#sub { margin-top: 14px; font-size: 18px; opacity: 0; animation: fade 1s 1.4s forwards; letter-spacing: 4px; }
#hint { margin-top: 10px; font-size: 13px; opacity: 0; animation: fade 1s 2.2s forwards; color: #cfd8dc; }
@keyframes fade { to { opacity: 1; } }
.star { position: absolute; width: 4px; height: 4px; border-radius: 2px; background: #fff; animation: twinkle 2s infinite; }
@keyframes twinkle { 0%, 100% { opacity: 0.2; } 50% { opacity: 1; } }
</style>
</head>
<body>
<div id="stage">
  <div id="logo"><span>V</span><span>e</span><span>x</span><span>a</span><span>l</span><span>y</span></div>
  <div id="sub">欢迎使用网页特效助手</div>
  <div id="hint">请在左边的列表中选择一个特效</div>
</div>
<script>
// 满天的小星星，位置和闪烁节奏各不相同
for (var i = 0; i < 40; i++) {
  var s = document.createElement('div');
  s.className = 'star';
  s.style.left = ((i * 37) % 100) + '%';
  s.style.top = ((i * 61) % 100) + '%';
  s.style.animationDelay = ((i % 10) * 0.2) + 's';
  document.body.appendChild(s);
}
</script>
</body>
</html>
"""

PREVIEW_PAGE = """<html>
<head>
<meta charset="gbk">
<title></title>
</head>
<body>
</body>
</html>
"""

TEMPLATE = """<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gbk">
<title>新建网页</title>
</head>
<body>

</body>
</html>
"""

FAVOURITES = [
    ("我的第一个网页.htm", r"""<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gbk">
<title>我的第一个网页</title>
<style>
body { font-family: 宋体, sans-serif; background: #fffaf0; padding: 30px; }
h1 { color: #b03a2e; }
</style>
</head>
<body>
<h1>你好，这是我的第一个网页</h1>
<p>我正在学习用 Vexaly 制作网页。</p>
<p>现在时间：<span id="now"></span></p>
<script>
document.getElementById('now').textContent = new Date().toLocaleString();
</script>
</body>
</html>
"""),
    ("常用代码片段.txt", r"""<!-- 常用代码片段，需要时复制到网页中 -->

<!-- 1. 设为首页和收藏的链接 -->
<a href="javascript:void(0)" onclick="alert('请按 Ctrl+D 收藏本页');">收藏本站</a>

<!-- 2. 在新窗口打开链接 -->
<a href="http://example.com/" target="_blank">在新窗口打开</a>

<!-- 3. 网页自动跳转（5 秒后）：使用时去掉下面一行外面的注释符号
<meta http-equiv="refresh" content="5;url=http://example.com/">
-->

<!-- 4. 滚动文字 -->
<marquee behavior="scroll" direction="left" scrollamount="3">欢迎光临我的网站！</marquee>

<!-- 5. 返回上一页 -->
<a href="javascript:history.back()">返回上一页</a>
"""),
]

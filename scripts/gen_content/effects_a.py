"""Page effects of the library, part one: 4.0, 1.0, 菜单, 图片, 文字, 鼠标."""

HEAD = """<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gbk">
<title>%s</title>
"""

# A helper that draws a picture for the picture effects without any file:
# an SVG with a gradient and a caption, as a data address.
PIC_JS = r"""function makePicture(c1, c2, label) {
  var svg = '<svg xmlns="http://www.w3.org/2000/svg" width="320" height="200">' +
    '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">' +
    '<stop offset="0" stop-color="' + c1 + '"/><stop offset="1" stop-color="' + c2 + '"/>' +
    '</linearGradient></defs><rect width="320" height="200" fill="url(#g)"/>' +
    '<circle cx="250" cy="60" r="30" fill="rgba(255,255,255,0.5)"/>' +
    '<text x="24" y="170" font-size="28" fill="#fff" font-family="sans-serif">' + label + '</text></svg>';
  return 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg);
}"""


def page(title, style, body, script=""):
    out = HEAD % title
    if style:
        out += "<style>\n" + style.strip("\n") + "\n</style>\n"
    out += "</head>\n<body>\n" + body.strip("\n") + "\n"
    if script:
        out += "<script>\n" + script.strip("\n") + "\n</script>\n"
    out += "</body>\n</html>\n"
    return out


EFFECTS = []


def effect(folder, name):
    def register(fn):
        EFFECTS.append((folder, name, fn()))
        return fn
    return register


# ------------------------------------------------------------------ 4.0

@effect("4.0", "彩虹流光文字.htm")
def _():
    return page("彩虹流光文字", r"""
body { background: #102040; text-align: center; font-family: 宋体, sans-serif; }
#rainbow { font-size: 48px; font-weight: bold; margin-top: 80px; letter-spacing: 6px; }
""", r"""
<!-- 每个字的颜色沿着色环不停地流动 -->
<div id="rainbow">欢迎光临我的主页</div>
""", r"""
var box = document.getElementById('rainbow');
var text = box.textContent;
box.innerHTML = '';
var spans = [];
for (var i = 0; i < text.length; i++) {
  var s = document.createElement('span');
  s.textContent = text.charAt(i);
  box.appendChild(s);
  spans.push(s);
}
var shift = 0;
setInterval(function () {
  shift = (shift + 6) % 360;
  for (var i = 0; i < spans.length; i++) {
    spans[i].style.color = 'hsl(' + ((shift + i * 40) % 360) + ',90%,60%)';
  }
}, 60);
""")


@effect("4.0", "星空粒子背景.htm")
def _():
    return page("星空粒子背景", r"""
html, body { margin: 0; height: 100%; background: #000; overflow: hidden; }
canvas { display: block; }
#tip { position: absolute; left: 0; right: 0; top: 45%; text-align: center; color: #fff; font-size: 28px; }
""", r"""
<canvas id="sky"></canvas>
<div id="tip">穿越星空</div>
""", r"""
// 星星从中心向四周飞出，越近越亮越大
var canvas = document.getElementById('sky');
var ctx = canvas.getContext('2d');
var stars = [];
function resize() { canvas.width = window.innerWidth; canvas.height = window.innerHeight; }
window.addEventListener('resize', resize);
resize();
function newStar() {
  return { x: (Math.random() - 0.5) * canvas.width, y: (Math.random() - 0.5) * canvas.height, z: canvas.width };
}
for (var i = 0; i < 300; i++) { var s = newStar(); s.z = Math.random() * canvas.width; stars.push(s); }
function frame() {
  ctx.fillStyle = 'rgba(0,0,0,0.35)';
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  var cx = canvas.width / 2, cy = canvas.height / 2;
  for (var i = 0; i < stars.length; i++) {
    var s = stars[i];
    s.z -= 6;
    if (s.z <= 1) { stars[i] = s = newStar(); }
    var k = 128 / s.z;
    var x = s.x * k + cx, y = s.y * k + cy;
    var r = Math.max(0.3, 2.5 - s.z / 300);
    ctx.fillStyle = 'rgba(255,255,255,' + Math.min(1, 1.5 - s.z / canvas.width) + ')';
    ctx.beginPath();
    ctx.arc(x, y, r, 0, Math.PI * 2);
    ctx.fill();
  }
  requestAnimationFrame(frame);
}
frame();
""")


@effect("4.0", "三维旋转立方体.htm")
def _():
    return page("三维旋转立方体", r"""
body { background: #eef; font-family: 宋体, sans-serif; }
.stage { width: 160px; height: 160px; margin: 80px auto; perspective: 600px; }
.cube { width: 160px; height: 160px; position: relative; transform-style: preserve-3d; }
.cube div { position: absolute; width: 160px; height: 160px; line-height: 160px; text-align: center;
  font-size: 36px; color: #fff; opacity: 0.9; border: 2px solid #fff; box-sizing: border-box; }
.f1 { background: #e74c3c; transform: translateZ(80px); }
.f2 { background: #3498db; transform: rotateY(180deg) translateZ(80px); }
.f3 { background: #2ecc71; transform: rotateY(90deg) translateZ(80px); }
.f4 { background: #f39c12; transform: rotateY(-90deg) translateZ(80px); }
.f5 { background: #9b59b6; transform: rotateX(90deg) translateZ(80px); }
.f6 { background: #1abc9c; transform: rotateX(-90deg) translateZ(80px); }
p { text-align: center; color: #556; }
""", r"""
<div class="stage"><div class="cube" id="cube">
  <div class="f1">前</div><div class="f2">后</div><div class="f3">右</div>
  <div class="f4">左</div><div class="f5">上</div><div class="f6">下</div>
</div></div>
<p>按住鼠标拖动可以转动立方体</p>
""", r"""
var cube = document.getElementById('cube');
var ax = -20, ay = 30, dragging = false, lastX = 0, lastY = 0;
function draw() { cube.style.transform = 'rotateX(' + ax + 'deg) rotateY(' + ay + 'deg)'; }
document.addEventListener('mousedown', function (e) { dragging = true; lastX = e.clientX; lastY = e.clientY; });
document.addEventListener('mouseup', function () { dragging = false; });
document.addEventListener('mousemove', function (e) {
  if (!dragging) return;
  ay += (e.clientX - lastX) * 0.5;
  ax -= (e.clientY - lastY) * 0.5;
  lastX = e.clientX; lastY = e.clientY;
  draw();
});
setInterval(function () { if (!dragging) { ay += 0.6; draw(); } }, 20);
draw();
""")


# ------------------------------------------------------------------ 1.0

@effect("1.0", "标题栏滚动文字.htm")
def _():
    return page("欢迎光临", r"""
body { font-family: 宋体, sans-serif; font-size: 14px; padding: 30px; }
""", r"""
<p>请看浏览器的标题栏：标题文字会一个字一个字地向左滚动。</p>
<p>把脚本中的 msg 换成你自己的话即可。</p>
""", r"""
// 标题栏跑马灯
var msg = '　欢迎光临我的个人主页，祝你天天开心！　';
var pos = 0;
setInterval(function () {
  document.title = msg.substring(pos) + msg.substring(0, pos);
  pos = (pos + 1) % msg.length;
}, 300);
""")


@effect("1.0", "背景颜色渐变.htm")
def _():
    return page("背景颜色渐变", r"""
body { font-family: 宋体, sans-serif; text-align: center; padding-top: 100px; font-size: 24px; color: #fff;
  transition: background-color 1.5s; }
""", r"""
<div>页面的背景颜色会慢慢地变换</div>
""", r"""
var colours = ['#c0392b', '#d35400', '#f1c40f', '#27ae60', '#2980b9', '#8e44ad'];
var k = 0;
function next() {
  document.body.style.backgroundColor = colours[k];
  k = (k + 1) % colours.length;
}
next();
setInterval(next, 2000);
""")


@effect("1.0", "闪烁的文字.htm")
def _():
    return page("闪烁的文字", r"""
body { font-family: 宋体, sans-serif; padding: 40px; }
.blink { color: red; font-size: 22px; font-weight: bold; }
""", r"""
<p>最新消息：<span class="blink" id="news">本站今天全新改版！</span></p>
""", r"""
// 每半秒显示或隐藏一次，文字就闪烁起来了
var news = document.getElementById('news');
setInterval(function () {
  news.style.visibility = (news.style.visibility == 'hidden') ? 'visible' : 'hidden';
}, 500);
""")


@effect("1.0", "状态提示文字.htm")
def _():
    return page("状态提示文字", r"""
body { font-family: 宋体, sans-serif; padding: 30px; }
a { margin-right: 20px; }
#bar { position: fixed; left: 0; right: 0; bottom: 0; background: #ddd; border-top: 1px solid #999;
  padding: 3px 8px; font-size: 12px; }
""", r"""
<p>把鼠标移到下面的链接上，页面底部的提示条会显示说明：</p>
<a href="#" data-tip="回到网站的首页">首页</a>
<a href="#" data-tip="看看我收藏的网页特效">特效</a>
<a href="#" data-tip="给我留言，我会尽快回复">留言</a>
<div id="bar">就绪</div>
""", r"""
var bar = document.getElementById('bar');
var links = document.getElementsByTagName('a');
for (var i = 0; i < links.length; i++) {
  links[i].onmouseover = function () { bar.textContent = this.getAttribute('data-tip'); };
  links[i].onmouseout = function () { bar.textContent = '就绪'; };
}
""")


# ------------------------------------------------------------------ 菜单

@effect("菜单", "下拉菜单.htm")
def _():
    return page("下拉菜单", r"""
body { font-family: 宋体, sans-serif; font-size: 14px; margin: 0; }
ul.menu { list-style: none; margin: 0; padding: 0; background: #2c3e50; height: 34px; }
ul.menu > li { float: left; position: relative; }
ul.menu a { display: block; color: #fff; text-decoration: none; padding: 0 20px; line-height: 34px; }
ul.menu a:hover { background: #34495e; }
ul.menu ul { display: none; position: absolute; left: 0; top: 34px; list-style: none; margin: 0; padding: 0;
  background: #34495e; min-width: 120px; box-shadow: 2px 2px 6px rgba(0,0,0,0.3); }
ul.menu ul a { line-height: 28px; }
ul.menu ul a:hover { background: #e67e22; }
""", r"""
<ul class="menu" id="menu">
  <li><a href="#">首页</a></li>
  <li><a href="#">网页特效</a>
    <ul><li><a href="#">菜单特效</a></li><li><a href="#">图片特效</a></li><li><a href="#">文字特效</a></li></ul></li>
  <li><a href="#">素材下载</a>
    <ul><li><a href="#">背景音乐</a></li><li><a href="#">精美图片</a></li></ul></li>
  <li><a href="#">关于本站</a></li>
</ul>
""", r"""
// 鼠标移到菜单项上时展开它的子菜单，移开时收起
var items = document.getElementById('menu').children;
for (var i = 0; i < items.length; i++) {
  var sub = items[i].getElementsByTagName('ul')[0];
  if (!sub) continue;
  (function (li, sub) {
    li.onmouseenter = function () { sub.style.display = 'block'; };
    li.onmouseleave = function () { sub.style.display = 'none'; };
  })(items[i], sub);
}
""")


@effect("菜单", "折叠菜单.htm")
def _():
    return page("折叠菜单", r"""
body { font-family: 宋体, sans-serif; font-size: 14px; padding: 20px; }
.panel { width: 200px; border: 1px solid #789; margin-bottom: 2px; }
.title { background: #4a7fb5; color: #fff; padding: 6px 10px; cursor: pointer; }
.title:before { content: '+ '; }
.open .title:before { content: '- '; }
.body { display: none; padding: 4px 10px; background: #f4f8fc; }
.open .body { display: block; }
.body a { display: block; color: #235; padding: 3px 0; }
""", r"""
<div class="panel open"><div class="title">个人中心</div>
  <div class="body"><a href="#">我的资料</a><a href="#">我的收藏</a></div></div>
<div class="panel"><div class="title">特效分类</div>
  <div class="body"><a href="#">菜单</a><a href="#">图片</a><a href="#">文字</a><a href="#">鼠标</a></div></div>
<div class="panel"><div class="title">帮助</div>
  <div class="body"><a href="#">使用说明</a><a href="#">联系我们</a></div></div>
""", r"""
// 单击标题展开这一栏，其它栏自动收起
var panels = document.querySelectorAll('.panel');
for (var i = 0; i < panels.length; i++) {
  panels[i].querySelector('.title').onclick = function () {
    var mine = this.parentNode;
    var wasOpen = mine.className.indexOf('open') >= 0;
    for (var j = 0; j < panels.length; j++) panels[j].className = 'panel';
    if (!wasOpen) mine.className = 'panel open';
  };
}
""")


@effect("菜单", "自定义右键菜单.htm")
def _():
    return page("自定义右键菜单", r"""
body { font-family: 宋体, sans-serif; font-size: 14px; height: 400px; padding: 20px; }
#ctx { display: none; position: absolute; background: #fff; border: 1px solid #888; width: 140px;
  box-shadow: 3px 3px 8px rgba(0,0,0,0.25); }
#ctx div { padding: 5px 12px; cursor: default; }
#ctx div:hover { background: #3875d7; color: #fff; }
#out { color: #a33; }
""", r"""
<p>在页面上单击鼠标右键，会弹出自己做的菜单。</p>
<p id="out"></p>
<div id="ctx">
  <div data-act="刷新页面">刷新页面</div>
  <div data-act="回到顶部">回到顶部</div>
  <div data-act="加入收藏">加入收藏</div>
</div>
""", r"""
var ctx = document.getElementById('ctx');
var out = document.getElementById('out');
document.oncontextmenu = function (e) {
  ctx.style.left = e.pageX + 'px';
  ctx.style.top = e.pageY + 'px';
  ctx.style.display = 'block';
  return false;
};
document.onclick = function () { ctx.style.display = 'none'; };
var items = ctx.children;
for (var i = 0; i < items.length; i++) {
  items[i].onclick = function () {
    var act = this.getAttribute('data-act');
    out.textContent = '你选择了：' + act;
    if (act == '回到顶部') window.scrollTo(0, 0);
    if (act == '刷新页面') setTimeout(function () { location.reload(); }, 500);
  };
}
""")


# ------------------------------------------------------------------ 图片

@effect("图片", "图片淡入淡出.htm")
def _():
    return page("图片淡入淡出", r"""
body { font-family: 宋体, sans-serif; text-align: center; background: #333; }
#frame { position: relative; width: 320px; height: 200px; margin: 50px auto 10px; }
#frame img { position: absolute; left: 0; top: 0; opacity: 0; transition: opacity 1.2s; }
#frame img.show { opacity: 1; }
p { color: #ccc; }
""", r"""
<div id="frame"></div>
<p>几张图片轮流淡入淡出</p>
""", PIC_JS + r"""
var frame = document.getElementById('frame');
var pics = [['#ff9a9e', '#fad0c4', '春'], ['#a1c4fd', '#c2e9fb', '夏'], ['#f6d365', '#fda085', '秋'], ['#e0e0e0', '#8e9eab', '冬']];
var imgs = [];
for (var i = 0; i < pics.length; i++) {
  var img = new Image();
  img.src = makePicture(pics[i][0], pics[i][1], pics[i][2]);
  frame.appendChild(img);
  imgs.push(img);
}
var now = 0;
imgs[0].className = 'show';
setInterval(function () {
  imgs[now].className = '';
  now = (now + 1) % imgs.length;
  imgs[now].className = 'show';
}, 2500);
""")


@effect("图片", "图片放大镜.htm")
def _():
    return page("图片放大镜", r"""
body { font-family: 宋体, sans-serif; padding: 30px; }
#box { position: relative; width: 320px; height: 200px; cursor: crosshair; }
#lens { position: absolute; width: 100px; height: 100px; border-radius: 50%; border: 3px solid #fff;
  box-shadow: 0 0 8px #000; display: none; pointer-events: none; background-repeat: no-repeat; }
""", r"""
<p>把鼠标移到图片上，就能看到放大两倍的局部：</p>
<div id="box"><img id="pic" width="320" height="200"><div id="lens"></div></div>
""", PIC_JS + r"""
var pic = document.getElementById('pic');
var lens = document.getElementById('lens');
var box = document.getElementById('box');
pic.src = makePicture('#43cea2', '#185a9d', '放大镜看细节');
lens.style.backgroundImage = 'url("' + pic.src + '")';
lens.style.backgroundSize = '640px 400px';
box.onmousemove = function (e) {
  var r = box.getBoundingClientRect();
  var x = e.clientX - r.left, y = e.clientY - r.top;
  lens.style.display = 'block';
  lens.style.left = (x - 50) + 'px';
  lens.style.top = (y - 50) + 'px';
  lens.style.backgroundPosition = (50 - x * 2) + 'px ' + (50 - y * 2) + 'px';
};
box.onmouseleave = function () { lens.style.display = 'none'; };
""")


@effect("图片", "图片轮播.htm")
def _():
    return page("图片轮播", r"""
body { font-family: 宋体, sans-serif; text-align: center; }
#view { width: 320px; height: 200px; margin: 40px auto 8px; overflow: hidden; position: relative; }
#strip { position: absolute; left: 0; top: 0; height: 200px; transition: left 0.6s; white-space: nowrap; }
#strip img { width: 320px; height: 200px; }
#dots span { display: inline-block; width: 12px; height: 12px; border-radius: 6px; background: #bbb; margin: 3px; cursor: pointer; }
#dots span.on { background: #e44; }
button { margin: 0 10px; }
""", r"""
<div id="view"><div id="strip"></div></div>
<div><button id="prev">上一张</button><span id="dots"></span><button id="next">下一张</button></div>
""", PIC_JS + r"""
var colours = [['#667eea', '#764ba2', '第一张'], ['#f093fb', '#f5576c', '第二张'], ['#4facfe', '#00f2fe', '第三张'], ['#43e97b', '#38f9d7', '第四张']];
var strip = document.getElementById('strip');
var dots = document.getElementById('dots');
var now = 0;
for (var i = 0; i < colours.length; i++) {
  var img = new Image();
  img.src = makePicture(colours[i][0], colours[i][1], colours[i][2]);
  strip.appendChild(img);
  var d = document.createElement('span');
  d.onclick = (function (k) { return function () { show(k); }; })(i);
  dots.appendChild(d);
}
function show(k) {
  now = (k + colours.length) % colours.length;
  strip.style.left = (-320 * now) + 'px';
  for (var i = 0; i < dots.children.length; i++) dots.children[i].className = (i == now) ? 'on' : '';
}
document.getElementById('prev').onclick = function () { show(now - 1); };
document.getElementById('next').onclick = function () { show(now + 1); };
setInterval(function () { show(now + 1); }, 3000);
show(0);
""")


# ------------------------------------------------------------------ 文字

@effect("文字", "打字机效果.htm")
def _():
    return page("打字机效果", r"""
body { font-family: 宋体, sans-serif; background: #111; color: #3f3; padding: 40px; font-size: 18px; }
#cursor { animation: b 1s step-end infinite; }
@keyframes b { 50% { opacity: 0; } }
""", r"""
<span id="typed"></span><span id="cursor">_</span>
""", r"""
// 文字像打字机一样一个一个地打出来，打完后停一会儿重新开始
var lines = ['你好，欢迎来到我的小站。', '这里收集了许多好玩的网页特效，', '希望你能喜欢！'];
var typed = document.getElementById('typed');
var line = 0, pos = 0;
function step() {
  if (line >= lines.length) {
    setTimeout(function () { typed.innerHTML = ''; line = 0; pos = 0; step(); }, 3000);
    return;
  }
  if (pos < lines[line].length) {
    typed.innerHTML += lines[line].charAt(pos++);
    setTimeout(step, 150);
  } else {
    typed.innerHTML += '<br>';
    line++; pos = 0;
    setTimeout(step, 600);
  }
}
step();
""")


@effect("文字", "波浪跳动文字.htm")
def _():
    return page("波浪跳动文字", r"""
body { font-family: 宋体, sans-serif; text-align: center; padding-top: 100px; }
#wave span { display: inline-block; font-size: 36px; color: #d35400; font-weight: bold; }
""", r"""
<div id="wave">文字像波浪一样起伏</div>
""", r"""
var wave = document.getElementById('wave');
var text = wave.textContent;
wave.innerHTML = '';
for (var i = 0; i < text.length; i++) {
  var s = document.createElement('span');
  s.textContent = text.charAt(i);
  wave.appendChild(s);
}
var t = 0;
setInterval(function () {
  t += 0.25;
  for (var i = 0; i < wave.children.length; i++) {
    wave.children[i].style.transform = 'translateY(' + (Math.sin(t - i * 0.6) * 14).toFixed(1) + 'px)';
  }
}, 40);
""")


@effect("文字", "滚动公告栏.htm")
def _():
    return page("滚动公告栏", r"""
body { font-family: 宋体, sans-serif; font-size: 13px; padding: 20px; }
#board { width: 260px; height: 120px; overflow: hidden; border: 1px solid #c96; background: #fffbe8; }
#board h4 { margin: 0; background: #c96; color: #fff; padding: 4px 8px; }
#list { padding: 0 8px; }
#list div { line-height: 24px; border-bottom: 1px dashed #dcb; }
""", r"""
<div id="board"><h4>本站公告</h4><div id="list" style="height: 94px; overflow: hidden;">
  <div>新增二十个鼠标特效</div><div>背景音乐栏目已更新</div><div>欢迎投稿你的作品</div>
  <div>论坛将于周末维护</div><div>感谢大家一直以来的支持</div>
</div></div>
<p>鼠标停在公告上时滚动会暂停。</p>
""", r"""
// 向上滚动：把第一条移到末尾，看起来就是无缝循环
var list = document.getElementById('list');
var paused = false, offset = 0;
list.onmouseover = function () { paused = true; };
list.onmouseout = function () { paused = false; };
setInterval(function () {
  if (paused) return;
  offset++;
  list.scrollTop = offset;
  var first = list.children[0];
  if (offset >= first.offsetHeight) {
    list.appendChild(first);
    offset = 0;
    list.scrollTop = 0;
  }
}, 50);
""")


# ------------------------------------------------------------------ 鼠标

@effect("鼠标", "鼠标彩色拖尾.htm")
def _():
    return page("鼠标彩色拖尾", r"""
html, body { margin: 0; height: 100%; background: #fff; overflow: hidden; }
.dot { position: absolute; width: 12px; height: 12px; border-radius: 50%; pointer-events: none; margin: -6px 0 0 -6px; }
p { font-family: 宋体, sans-serif; padding: 20px; }
""", r"""
<p>移动鼠标，后面会跟着一串彩色的小圆点。</p>
""", r"""
// 十个圆点，每个都追赶前一个的位置
var dots = [], mx = 100, my = 100;
for (var i = 0; i < 10; i++) {
  var d = document.createElement('div');
  d.className = 'dot';
  d.style.background = 'hsl(' + (i * 36) + ',85%,55%)';
  d.style.opacity = 1 - i * 0.08;
  document.body.appendChild(d);
  dots.push({ el: d, x: mx, y: my });
}
document.onmousemove = function (e) { mx = e.pageX; my = e.pageY; };
setInterval(function () {
  var x = mx, y = my;
  for (var i = 0; i < dots.length; i++) {
    var p = dots[i];
    p.x += (x - p.x) * 0.45;
    p.y += (y - p.y) * 0.45;
    p.el.style.left = p.x + 'px';
    p.el.style.top = p.y + 'px';
    x = p.x; y = p.y;
  }
}, 20);
""")


@effect("鼠标", "跟随鼠标的文字.htm")
def _():
    return page("跟随鼠标的文字", r"""
html, body { margin: 0; height: 100%; overflow: hidden; background: #fdf6e3; }
.ch { position: absolute; font: bold 18px 宋体, sans-serif; color: #268bd2; pointer-events: none; }
""", r"""
""", r"""
// 一句话的每个字依次跟在鼠标后面
var text = '欢迎光临本站';
var chars = [], pos = [];
for (var i = 0; i < text.length; i++) {
  var s = document.createElement('span');
  s.className = 'ch';
  s.textContent = text.charAt(i);
  document.body.appendChild(s);
  chars.push(s);
  pos.push({ x: 0, y: 0 });
}
var mx = 50, my = 50;
document.onmousemove = function (e) { mx = e.pageX + 14; my = e.pageY; };
setInterval(function () {
  pos[0].x = mx; pos[0].y = my;
  for (var i = pos.length - 1; i > 0; i--) {
    pos[i].x += (pos[i - 1].x + 20 - pos[i].x) * 0.5;
    pos[i].y += (pos[i - 1].y - pos[i].y) * 0.5;
  }
  for (var i = 0; i < chars.length; i++) {
    chars[i].style.left = pos[i].x + 'px';
    chars[i].style.top = pos[i].y + 'px';
  }
}, 30);
""")


@effect("鼠标", "点击放烟花.htm")
def _():
    return page("点击放烟花", r"""
html, body { margin: 0; height: 100%; background: #000; overflow: hidden; }
canvas { display: block; }
#tip { position: absolute; top: 10px; width: 100%; text-align: center; color: #ccc; font: 14px 宋体, sans-serif; }
""", r"""
<canvas id="c"></canvas>
<div id="tip">在页面上任意单击，放一朵烟花</div>
""", r"""
var c = document.getElementById('c');
var g = c.getContext('2d');
var sparks = [];
function resize() { c.width = window.innerWidth; c.height = window.innerHeight; }
window.addEventListener('resize', resize);
resize();
function burst(x, y) {
  var hue = Math.floor(Math.random() * 360);
  for (var i = 0; i < 80; i++) {
    var a = Math.random() * Math.PI * 2, v = Math.random() * 4 + 1;
    sparks.push({ x: x, y: y, vx: Math.cos(a) * v, vy: Math.sin(a) * v, life: 60 + Math.random() * 30, hue: hue });
  }
}
c.onclick = function (e) { burst(e.clientX, e.clientY); };
function frame() {
  g.fillStyle = 'rgba(0,0,0,0.2)';
  g.fillRect(0, 0, c.width, c.height);
  for (var i = sparks.length - 1; i >= 0; i--) {
    var s = sparks[i];
    s.x += s.vx; s.y += s.vy; s.vy += 0.05; s.vx *= 0.99; s.life--;
    if (s.life <= 0) { sparks.splice(i, 1); continue; }
    g.fillStyle = 'hsla(' + s.hue + ',100%,60%,' + Math.min(1, s.life / 40) + ')';
    g.fillRect(s.x, s.y, 2, 2);
  }
  requestAnimationFrame(frame);
}
burst(c.width / 2, c.height / 3);
frame();
""")

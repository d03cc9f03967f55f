"""Page effects of the library, part four: more of 链接, 时间, 页面, 窗口, 娱乐, 其它."""

from effects_a import effect, page


# ------------------------------------------------------------------ 链接

@effect("链接", "链接背景滑入.htm")
def _():
    return page("链接背景滑入", r"""
body { font-family: 宋体, sans-serif; font-size: 16px; padding: 40px; background: #fdfdfd; }
/* 背景是一条渐变色块，平时宽度为零，鼠标经过时从左边铺满 */
a.slide { display: inline-block; padding: 6px 14px; margin: 6px; color: #1d4e89; text-decoration: none;
  background: linear-gradient(#1d4e89, #1d4e89) no-repeat left center / 0% 100%;
  transition: background-size 0.35s ease, color 0.35s ease; border: 1px solid #1d4e89; }
a.slide:hover, a.slide:focus { background-size: 100% 100%; color: #fff; }
a.from-bottom { background-position: left bottom; background-size: 100% 0%; border-color: #c0392b; color: #c0392b;
  background-image: linear-gradient(#c0392b, #c0392b); }
a.from-bottom:hover, a.from-bottom:focus { background-size: 100% 100%; }
""", r"""
<p>鼠标移到链接上，底色会像刷子一样刷过去：</p>
<p><a class="slide" href="#news">新闻动态</a><a class="slide" href="#soft">软件下载</a><a class="slide" href="#bbs">论坛交流</a></p>
<p>换一个方向，从下往上涨起来：</p>
<p><a class="slide from-bottom" href="#news">新闻动态</a><a class="slide from-bottom" href="#soft">软件下载</a><a class="slide from-bottom" href="#bbs">论坛交流</a></p>
<p id="news">（这里是新闻动态）</p><p id="soft">（这里是软件下载）</p><p id="bbs">（这里是论坛交流）</p>
""", "")


@effect("链接", "彩虹变色链接.htm")
def _():
    return page("彩虹变色链接", r"""
body { font-family: 宋体, sans-serif; font-size: 18px; padding: 40px; background: #222; color: #ccc; }
a { color: #9cf; margin-right: 22px; text-decoration: none; font-weight: bold; }
""", r"""
<p>鼠标停在链接上，文字会一直在七种颜色之间变换，移开就恢复原色：</p>
<a href="#">我的相册</a><a href="#">我的日记</a><a href="#">给我留言</a><a href="#">友情链接</a>
""", r"""
// 七种颜色轮流换；每个链接各有自己的定时器，互不影响
var colours = ['#ff4040', '#ff9f1a', '#ffe100', '#3ddc84', '#29b6f6', '#5c6bc0', '#ba68c8'];
var links = document.getElementsByTagName('a');
for (var i = 0; i < links.length; i++) {
  links[i].onmouseover = function () {
    var el = this, k = 0;
    if (el.timer) return;
    el.timer = setInterval(function () {
      el.style.color = colours[k];
      k = (k + 1) % colours.length;
    }, 120);
  };
  links[i].onmouseout = function () {
    clearInterval(this.timer);
    this.timer = null;
    this.style.color = '';
  };
}
""")


@effect("链接", "锚点平滑滚动.htm")
def _():
    return page("锚点平滑滚动", r"""
body { margin: 0; font-family: 宋体, sans-serif; }
#nav { position: fixed; top: 0; left: 0; right: 0; background: #34495e; padding: 10px; z-index: 2; }
#nav a { color: #fff; margin-right: 18px; text-decoration: none; }
.part { min-height: 420px; padding: 60px 30px 0; border-bottom: 1px solid #ddd; }
/* 跳到的那一段闪一下黄色，让人知道到了哪里 */
.part.flash { animation: flash 1.2s; }
@keyframes flash { from { background: #fff3a0; } to { background: transparent; } }
""", r"""
<div id="nav"><a href="#p1">第一章</a><a href="#p2">第二章</a><a href="#p3">第三章</a><a href="#p4">第四章</a></div>
<div class="part" id="p1"><h2>第一章 开始</h2><p>点上面的链接，页面不是一下跳过去，而是慢慢滚过去。</p></div>
<div class="part" id="p2"><h2>第二章 经过</h2><p>滚动用的是缓动公式，先快后慢。</p></div>
<div class="part" id="p3"><h2>第三章 高潮</h2><p>到达之后这一段会闪一下黄色。</p></div>
<div class="part" id="p4"><h2>第四章 结尾</h2><p><a href="#p1">回到第一章</a></p></div>
""", r"""
// 拦下页内链接的单击，自己一帧一帧地滚动
function smoothTo(target) {
  var start = window.pageYOffset;
  var end = target.getBoundingClientRect().top + start - 44;
  var t0 = null, span = 600;
  function step(now) {
    if (t0 === null) t0 = now;
    var p = Math.min(1, (now - t0) / span);
    var ease = 1 - Math.pow(1 - p, 3);
    window.scrollTo(0, start + (end - start) * ease);
    if (p < 1) requestAnimationFrame(step);
    else {
      target.classList.remove('flash');
      void target.offsetWidth; // 让动画可以重放
      target.classList.add('flash');
    }
  }
  requestAnimationFrame(step);
}
var links = document.querySelectorAll('a[href^="#p"]');
for (var i = 0; i < links.length; i++) {
  links[i].onclick = function () {
    var target = document.getElementById(this.getAttribute('href').substring(1));
    if (!target) return true;
    smoothTo(target);
    return false;
  };
}
""")


@effect("链接", "链接点击波纹.htm")
def _():
    return page("链接点击波纹", r"""
body { font-family: 宋体, sans-serif; padding: 40px; background: #eceff1; }
a.btn { position: relative; overflow: hidden; display: inline-block; padding: 12px 26px; margin: 8px;
  background: #00897b; color: #fff; text-decoration: none; border-radius: 4px; }
a.btn.blue { background: #3949ab; }
a.btn.red { background: #d81b60; }
/* 波纹是一个圆，从点中的位置放大并淡出 */
.ripple { position: absolute; border-radius: 50%; background: rgba(255,255,255,0.55); transform: scale(0);
  animation: ripple 0.6s linear; pointer-events: none; }
@keyframes ripple { to { transform: scale(4); opacity: 0; } }
""", r"""
<p>单击下面的链接，从点中的地方荡开一圈水波：</p>
<a class="btn" href="#">进入网站</a><a class="btn blue" href="#">免费注册</a><a class="btn red" href="#">联系我们</a>
<p id="said"></p>
""", r"""
var links = document.querySelectorAll('a.btn');
for (var i = 0; i < links.length; i++) {
  links[i].onclick = function (e) {
    var r = this.getBoundingClientRect();
    var size = Math.max(r.width, r.height);
    var wave = document.createElement('span');
    wave.className = 'ripple';
    wave.style.width = wave.style.height = size + 'px';
    wave.style.left = (e.clientX - r.left - size / 2) + 'px';
    wave.style.top = (e.clientY - r.top - size / 2) + 'px';
    this.appendChild(wave);
    setTimeout(function () { if (wave.parentNode) wave.parentNode.removeChild(wave); }, 700);
    document.getElementById('said').textContent = '你点了“' + this.firstChild.nodeValue + '”';
    return false;
  };
}
""")


@effect("链接", "链接预览卡片.htm")
def _():
    return page("链接预览卡片", r"""
body { font-family: 宋体, sans-serif; font-size: 15px; padding: 40px; line-height: 2; }
a.peek { color: #c0392b; border-bottom: 1px dotted #c0392b; text-decoration: none; }
#card { position: absolute; display: none; width: 240px; background: #fff; border-radius: 8px; padding: 10px 14px;
  box-shadow: 0 6px 20px rgba(0,0,0,0.25); line-height: 1.6; font-size: 13px; opacity: 0; transition: opacity 0.2s; }
#card h4 { margin: 0 0 4px; color: #2c3e50; }
.hidden { display: none; }
""", r"""
<p>读文章时碰到<a class="peek" href="#sec-a" data-for="sec-a">西湖</a>或<a class="peek" href="#sec-b" data-for="sec-b">黄山</a>这样的词，
把鼠标停在上面，不用跳走就能先看一眼那一节的内容。</p>
<div class="hidden" id="sec-a"><h4>西湖</h4>位于杭州城西，三面环山，苏堤、白堤把湖面分成几块，四季风景各不相同。</div>
<div class="hidden" id="sec-b"><h4>黄山</h4>以奇松、怪石、云海、温泉四绝闻名，是安徽南部的名山。</div>
<div id="card"></div>
""", r"""
// 卡片内容取自页面里对应的那一节，鼠标离开稍等一下再收起，方便移到卡片上
var card = document.getElementById('card'), hideTimer = null;
function show(link) {
  var src = document.getElementById(link.getAttribute('data-for'));
  if (!src) return;
  clearTimeout(hideTimer);
  card.innerHTML = src.innerHTML;
  var r = link.getBoundingClientRect();
  card.style.left = (r.left + window.pageXOffset) + 'px';
  card.style.top = (r.bottom + window.pageYOffset + 6) + 'px';
  card.style.display = 'block';
  setTimeout(function () { card.style.opacity = 1; }, 10);
}
function hideSoon() {
  hideTimer = setTimeout(function () { card.style.opacity = 0; card.style.display = 'none'; }, 300);
}
var links = document.querySelectorAll('a.peek');
for (var i = 0; i < links.length; i++) {
  links[i].onmouseover = function () { show(this); };
  links[i].onmouseout = hideSoon;
  links[i].onclick = function () { return false; };
}
card.onmouseover = function () { clearTimeout(hideTimer); };
card.onmouseout = hideSoon;
""")


@effect("链接", "导航随滚动高亮.htm")
def _():
    return page("导航随滚动高亮", r"""
body { margin: 0; font-family: 宋体, sans-serif; }
#side { position: fixed; left: 10px; top: 40px; width: 110px; }
#side a { display: block; padding: 6px 10px; color: #555; text-decoration: none; border-left: 3px solid #ddd;
  transition: all 0.2s; }
#side a.on { color: #e65100; border-left-color: #e65100; background: #fff3e0; font-weight: bold; }
#main { margin-left: 140px; padding: 0 20px; }
#main section { min-height: 480px; border-bottom: 1px dashed #ccc; }
""", r"""
<div id="side"><a href="#s1">公司简介</a><a href="#s2">产品介绍</a><a href="#s3">客户案例</a><a href="#s4">联系方式</a></div>
<div id="main">
<section id="s1"><h2>公司简介</h2><p>往下滚动页面，左边的导航会自动亮起当前看到的那一栏。</p></section>
<section id="s2"><h2>产品介绍</h2><p>这就是常说的“滚动侦测”。</p></section>
<section id="s3"><h2>客户案例</h2><p>单击导航也可以直接跳过去。</p></section>
<section id="s4"><h2>联系方式</h2><p>电话：0000-0000000</p></section>
</div>
""", r"""
// 找出顶部已经越过页面三分之一高度的最后一栏，就是正在看的那一栏
var links = document.querySelectorAll('#side a');
var parts = document.querySelectorAll('#main section');
function mark() {
  var current = 0;
  for (var i = 0; i < parts.length; i++) {
    if (parts[i].getBoundingClientRect().top < window.innerHeight / 3) current = i;
  }
  for (var j = 0; j < links.length; j++) links[j].className = (j == current ? 'on' : '');
}
window.addEventListener('scroll', mark);
window.addEventListener('resize', mark);
mark();
""")


@effect("链接", "立体翻转链接.htm")
def _():
    return page("立体翻转链接", r"""
body { font-family: 宋体, sans-serif; padding: 60px; background: #f4f1ea; }
/* 链接是一个小方块的正面，鼠标经过时方块向上翻，露出写着同样文字的底面 */
a.flip { display: inline-block; margin-right: 16px; perspective: 400px; text-decoration: none; }
a.flip span { display: block; position: relative; padding: 0 16px; line-height: 40px; background: #2e7d32; color: #fff;
  transform-style: preserve-3d; transform-origin: 50% 0; transition: transform 0.4s; }
a.flip span:before { content: attr(data-title); position: absolute; left: 0; top: 100%; width: 100%; text-align: center;
  background: #81c784; color: #1b5e20; transform-origin: 50% 0; transform: rotateX(-90deg); }
a.flip:hover span, a.flip:focus span { transform: translate3d(0, 0, -40px) rotateX(90deg); }
""", r"""
<p>把鼠标移到下面的链接上：</p>
<a class="flip" href="#"><span data-title="去看看">首页</span></a>
<a class="flip" href="#"><span data-title="去看看">作品</span></a>
<a class="flip" href="#"><span data-title="去看看">博客</span></a>
<a class="flip" href="#"><span data-title="去看看">关于</span></a>
""", "")


@effect("链接", "流光霓虹链接.htm")
def _():
    return page("流光霓虹链接", r"""
body { font-family: 宋体, sans-serif; padding: 60px; background: #0b0b1a; }
/* 文字本身透明，透出后面一条很宽的渐变色带；色带不停地平移，看上去就是光在字里流动 */
a.neon { font-size: 26px; font-weight: bold; margin-right: 30px; text-decoration: none; color: transparent;
  background: linear-gradient(90deg, #00e5ff, #d500f9, #ffea00, #00e5ff) 0 0 / 300% 100%;
  -webkit-background-clip: text; background-clip: text; animation: flow 4s linear infinite; }
a.neon:hover { animation-duration: 1s; filter: drop-shadow(0 0 6px #d500f9); }
@keyframes flow { to { background-position: 300% 0; } }
p { color: #889; }
""", r"""
<p>像霓虹灯一样，光在链接文字里流过；鼠标移上去流得更快，还会发光：</p>
<a class="neon" href="#music">音乐天地</a><a class="neon" href="#movie">电影频道</a><a class="neon" href="#game">游戏乐园</a>
<p id="music">音乐天地</p><p id="movie">电影频道</p><p id="game">游戏乐园</p>
""", "")


# ------------------------------------------------------------------ 时间

@effect("时间", "月历.htm")
def _():
    return page("月历", r"""
body { font-family: 宋体, sans-serif; padding: 30px; background: #f7f9fb; }
#cal { width: 300px; background: #fff; box-shadow: 0 2px 8px rgba(0,0,0,0.15); border-radius: 6px; overflow: hidden; }
#head { background: #1565c0; color: #fff; padding: 8px; text-align: center; font-size: 16px; }
#head button { background: none; border: none; color: #fff; font-size: 16px; cursor: pointer; }
#prev { float: left; } #next { float: right; }
table { width: 100%; border-collapse: collapse; text-align: center; }
th { color: #888; font-weight: normal; padding: 6px 0; }
td { padding: 7px 0; cursor: default; }
td.other { color: #ccc; }
td.weekend { color: #d32f2f; }
td.today { background: #1565c0; color: #fff; border-radius: 50%; }
td:hover { background: #e3f2fd; }
""", r"""
<div id="cal"><div id="head"><button id="prev" title="上个月">&lt;</button><span id="title"></span>
<button id="next" title="下个月">&gt;</button></div><table id="days"></table></div>
<p><button id="back">回到今天</button></p>
""", r"""
// 一张六行七列的月历：先补上个月的尾巴，再排本月，最后补下个月的开头
var shown = new Date();
shown.setDate(1);
function render() {
  var y = shown.getFullYear(), m = shown.getMonth();
  document.getElementById('title').textContent = y + '年' + (m + 1) + '月';
  var first = new Date(y, m, 1).getDay();
  var days = new Date(y, m + 1, 0).getDate();
  var prevDays = new Date(y, m, 0).getDate();
  var today = new Date();
  var html = '<tr><th>日</th><th>一</th><th>二</th><th>三</th><th>四</th><th>五</th><th>六</th></tr>';
  for (var cell = 0; cell < 42; cell++) {
    if (cell % 7 == 0) html += '<tr>';
    var n = cell - first + 1, cls = '';
    if (n < 1) { n = prevDays + n; cls = 'other'; }
    else if (n > days) { n = n - days; cls = 'other'; }
    else {
      if (cell % 7 == 0 || cell % 7 == 6) cls = 'weekend';
      if (y == today.getFullYear() && m == today.getMonth() && n == today.getDate()) cls = 'today';
    }
    html += '<td class="' + cls + '">' + n + '</td>';
    if (cell % 7 == 6) html += '</tr>';
  }
  document.getElementById('days').innerHTML = html;
}
document.getElementById('prev').onclick = function () { shown.setMonth(shown.getMonth() - 1); render(); };
document.getElementById('next').onclick = function () { shown.setMonth(shown.getMonth() + 1); render(); };
document.getElementById('back').onclick = function () { shown = new Date(); shown.setDate(1); render(); };
render();
""")


@effect("时间", "秒表计时器.htm")
def _():
    return page("秒表计时器", r"""
body { font-family: 宋体, sans-serif; text-align: center; padding-top: 40px; background: #fafafa; }
#face { font: bold 54px "Courier New", monospace; color: #333; }
#face small { font-size: 28px; color: #999; }
button { width: 70px; height: 32px; margin: 4px; font-size: 14px; }
#laps { list-style: none; padding: 0; width: 220px; margin: 10px auto; text-align: left; font-family: monospace; }
#laps li { border-bottom: 1px solid #eee; padding: 3px 0; }
""", r"""
<div id="face">00:00<small>.00</small></div>
<button id="go">开始</button><button id="lap">计次</button><button id="reset">清零</button>
<ol id="laps"></ol>
""", r"""
// 用开始时刻算经过的时间，而不是每次加一，这样定时器慢了也不会走偏
var startedAt = 0, kept = 0, running = false, timer = null, lapCount = 0;
function elapsed() { return kept + (running ? Date.now() - startedAt : 0); }
function format(ms) {
  var cs = Math.floor(ms / 10) % 100, s = Math.floor(ms / 1000) % 60, m = Math.floor(ms / 60000);
  function two(n) { return (n < 10 ? '0' : '') + n; }
  return [two(m) + ':' + two(s), '.' + two(cs)];
}
function paint() {
  var f = format(elapsed());
  document.getElementById('face').innerHTML = f[0] + '<small>' + f[1] + '</small>';
}
document.getElementById('go').onclick = function () {
  if (running) {
    kept = elapsed(); running = false; clearInterval(timer); this.textContent = '继续';
  } else {
    startedAt = Date.now(); running = true; timer = setInterval(paint, 30); this.textContent = '暂停';
  }
};
document.getElementById('lap').onclick = function () {
  if (!running) return;
  var li = document.createElement('li');
  var f = format(elapsed());
  li.textContent = '第' + (++lapCount) + '次　' + f[0] + f[1];
  document.getElementById('laps').appendChild(li);
};
document.getElementById('reset').onclick = function () {
  running = false; clearInterval(timer); kept = 0; lapCount = 0;
  document.getElementById('go').textContent = '开始';
  document.getElementById('laps').innerHTML = '';
  paint();
};
""")


@effect("时间", "分时问候语.htm")
def _():
    return page("分时问候语", r"""
body { font-family: 宋体, sans-serif; margin: 0; height: 100vh; display: flex; align-items: center; justify-content: center;
  transition: background 1s; }
#box { text-align: center; padding: 30px 50px; border-radius: 10px; background: rgba(255,255,255,0.75); }
#hello { font-size: 32px; margin: 0 0 10px; }
#tip { color: #555; }
""", r"""
<div id="box"><p id="hello"></p><p id="tip"></p></div>
""", r"""
// 按现在是几点说不同的问候，背景颜色也跟着时辰变
var periods = [
  [0, 5, '夜深了', '早点休息，身体要紧。', '#1a237e'],
  [5, 8, '早上好', '新的一天开始了！', '#ffcc80'],
  [8, 11, '上午好', '工作顺利，心情愉快！', '#fff59d'],
  [11, 13, '中午好', '记得吃午饭，休息一下。', '#ffe082'],
  [13, 17, '下午好', '来杯茶，提提神吧。', '#b3e5fc'],
  [17, 19, '傍晚好', '夕阳无限好。', '#ffab91'],
  [19, 24, '晚上好', '放松一下，看看书吧。', '#5c6bc0']
];
function greet() {
  var h = new Date().getHours();
  for (var i = 0; i < periods.length; i++) {
    var p = periods[i];
    if (h >= p[0] && h < p[1]) {
      document.getElementById('hello').textContent = p[2] + '，欢迎光临！';
      document.getElementById('tip').textContent = '现在是 ' + h + ' 点，' + p[3];
      document.body.style.background = p[4];
    }
  }
}
greet();
setInterval(greet, 60000);
""")


@effect("时间", "世界时钟.htm")
def _():
    return page("世界时钟", r"""
body { font-family: 宋体, sans-serif; padding: 30px; background: #263238; color: #eceff1; }
.city { display: inline-block; width: 150px; margin: 8px; padding: 12px; background: #37474f; border-radius: 8px; text-align: center; }
.city b { display: block; font-size: 16px; color: #80cbc4; }
.city .t { font: bold 30px "Courier New", monospace; }
.city .d { font-size: 12px; color: #b0bec5; }
""", r"""
<h3>世界时钟</h3>
<div id="board"></div>
""", r"""
// 各城市的时间交给浏览器按时区换算（夏令时也算在内）；不认识时区的老浏览器改用固定时差
var cities = [
  ['北京', 'Asia/Shanghai', 8], ['东京', 'Asia/Tokyo', 9], ['伦敦', 'Europe/London', 0],
  ['巴黎', 'Europe/Paris', 1], ['纽约', 'America/New_York', -5], ['悉尼', 'Australia/Sydney', 10]
];
var board = document.getElementById('board'), cells = [];
cities.forEach(function (c) {
  var div = document.createElement('div');
  div.className = 'city';
  div.innerHTML = '<b>' + c[0] + '</b><div class="t"></div><div class="d"></div>';
  board.appendChild(div);
  cells.push(div);
});
function parts(now, city) {
  try {
    var f = new Intl.DateTimeFormat('zh-CN', { timeZone: city[1], hour12: false, hour: '2-digit', minute: '2-digit',
      second: '2-digit', month: 'long', day: 'numeric', weekday: 'short' });
    var o = {};
    f.formatToParts(now).forEach(function (p) { o[p.type] = p.value; });
    return [o.hour + ':' + o.minute + ':' + o.second, o.month + o.day + '日 ' + o.weekday];
  } catch (e) {
    var d = new Date(now.getTime() + now.getTimezoneOffset() * 60000 + city[2] * 3600000);
    function two(n) { return (n < 10 ? '0' : '') + n; }
    return [two(d.getHours()) + ':' + two(d.getMinutes()) + ':' + two(d.getSeconds()), (d.getMonth() + 1) + '月' + d.getDate() + '日'];
  }
}
function tick() {
  var now = new Date();
  for (var i = 0; i < cities.length; i++) {
    var p = parts(now, cities[i]);
    cells[i].querySelector('.t').textContent = p[0];
    cells[i].querySelector('.d').textContent = p[1];
  }
}
tick();
setInterval(tick, 1000);
""")


@effect("时间", "翻页时钟.htm")
def _():
    return page("翻页时钟", r"""
body { background: #111; text-align: center; padding-top: 80px; font-family: "Courier New", monospace; }
.card { display: inline-block; position: relative; width: 70px; height: 100px; margin: 0 3px; perspective: 300px; }
.card div { position: absolute; left: 0; width: 100%; height: 50%; overflow: hidden; background: #333; color: #eee;
  font-size: 80px; line-height: 100px; text-align: center; }
.card .top, .card .flap { top: 0; border-radius: 8px 8px 0 0; border-bottom: 1px solid #111; }
.card .bottom { bottom: 0; border-radius: 0 0 8px 8px; line-height: 0; }
/* 翻下来的那一片：绕着中线从 0 度转到 -90 度 */
.card .flap { transform-origin: 50% 100%; background: #3a3a3a; }
.card .flap.go { animation: fold 0.3s ease-in forwards; }
@keyframes fold { to { transform: rotateX(-90deg); } }
.colon { display: inline-block; color: #eee; font-size: 60px; vertical-align: 30px; }
""", r"""
<div id="clock"></div>
""", r"""
// 每一位数字是一张卡片：上半片先翻下去，再露出新的数字
var clock = document.getElementById('clock'), cards = [];
for (var i = 0; i < 6; i++) {
  var c = document.createElement('div');
  c.className = 'card';
  c.innerHTML = '<div class="top">0</div><div class="bottom">0</div><div class="flap">0</div>';
  c.digit = '0';
  clock.appendChild(c);
  cards.push(c);
  if (i == 1 || i == 3) {
    var colon = document.createElement('span');
    colon.className = 'colon';
    colon.textContent = ':';
    clock.appendChild(colon);
  }
}
function setDigit(card, d) {
  if (card.digit == d) return;
  var top = card.querySelector('.top'), bottom = card.querySelector('.bottom'), flap = card.querySelector('.flap');
  flap.textContent = card.digit;
  top.textContent = d;
  flap.className = 'flap';
  void flap.offsetWidth;
  flap.className = 'flap go';
  setTimeout(function () { bottom.textContent = d; }, 300);
  card.digit = d;
}
function tick() {
  var d = new Date();
  var s = [d.getHours(), d.getMinutes(), d.getSeconds()].map(function (n) { return (n < 10 ? '0' : '') + n; }).join('');
  for (var i = 0; i < 6; i++) setDigit(cards[i], s.charAt(i));
}
tick();
setInterval(tick, 1000);
""")


@effect("时间", "番茄钟.htm")
def _():
    return page("番茄钟", r"""
body { font-family: 宋体, sans-serif; text-align: center; padding-top: 30px; background: #fff8f0; }
svg { display: block; margin: 0 auto; }
#ring { transition: stroke-dashoffset 0.5s linear; }
#left { font: bold 40px "Courier New", monospace; fill: #c62828; }
button, select { font-size: 14px; margin: 4px; }
#state { color: #888; }
""", r"""
<h3>番茄工作法计时</h3>
<svg width="220" height="220" viewBox="0 0 220 220">
  <circle cx="110" cy="110" r="95" fill="none" stroke="#ffe0d0" stroke-width="14"/>
  <circle id="ring" cx="110" cy="110" r="95" fill="none" stroke="#e53935" stroke-width="14" stroke-linecap="round"
    transform="rotate(-90 110 110)"/>
  <text id="left" x="110" y="124" text-anchor="middle">25:00</text>
</svg>
<select id="len"><option value="25">工作 25 分钟</option><option value="5">休息 5 分钟</option><option value="1">试一试 1 分钟</option></select>
<button id="go">开始</button><button id="stop">重来</button>
<p id="state">选好时长，单击“开始”。</p>
""", r"""
// 圆环的周长就是虚线长度，剩下多少时间就露出多少圆环
var ring = document.getElementById('ring');
var full = 2 * Math.PI * 95;
ring.style.strokeDasharray = full;
var total = 25 * 60, left = total, timer = null;
function paint() {
  var m = Math.floor(left / 60), s = left % 60;
  document.getElementById('left').textContent = (m < 10 ? '0' : '') + m + ':' + (s < 10 ? '0' : '') + s;
  ring.style.strokeDashoffset = full * (1 - left / total);
}
function reset() {
  clearInterval(timer); timer = null;
  total = left = parseInt(document.getElementById('len').value, 10) * 60;
  document.getElementById('go').textContent = '开始';
  document.getElementById('state').textContent = '选好时长，单击“开始”。';
  paint();
}
document.getElementById('go').onclick = function () {
  if (timer) { clearInterval(timer); timer = null; this.textContent = '继续'; return; }
  this.textContent = '暂停';
  document.getElementById('state').textContent = '专心做事，不要分心……';
  timer = setInterval(function () {
    left--;
    paint();
    if (left <= 0) {
      clearInterval(timer); timer = null;
      document.getElementById('state').textContent = '时间到！休息一下吧。';
      document.getElementById('go').textContent = '开始';
      document.title = '【时间到】番茄钟';
    }
  }, 1000);
};
document.getElementById('stop').onclick = reset;
document.getElementById('len').onchange = reset;
reset();
""")


@effect("时间", "农历日期.htm")
def _():
    return page("农历日期", r"""
body { font-family: 宋体, sans-serif; padding: 40px; background: #fdf6e3; }
#paper { width: 260px; margin: 0 auto; text-align: center; background: #fff; border: 2px solid #c0392b; border-radius: 6px;
  box-shadow: 3px 3px 0 #e6b0aa; }
#month { background: #c0392b; color: #fff; padding: 6px; font-size: 16px; }
#day { font-size: 96px; font-weight: bold; color: #c0392b; line-height: 1.2; }
#week { font-size: 18px; }
#lunar { margin: 10px 0 14px; color: #7f5539; font-size: 16px; }
""", r"""
<div id="paper"><div id="month"></div><div id="day"></div><div id="week"></div><div id="lunar"></div></div>
""", r"""
// 一张日历纸：公历交给 Date，农历交给浏览器自带的中国历法
var week = ['日', '一', '二', '三', '四', '五', '六'];
var stems = '甲乙丙丁戊己庚辛壬癸', branches = '子丑寅卯辰巳午未申酉戌亥', animals = '鼠牛虎兔龙蛇马羊猴鸡狗猪';
var monthNames = ['正', '二', '三', '四', '五', '六', '七', '八', '九', '十', '冬', '腊'];
var dayNames = ['初一', '初二', '初三', '初四', '初五', '初六', '初七', '初八', '初九', '初十',
  '十一', '十二', '十三', '十四', '十五', '十六', '十七', '十八', '十九', '二十',
  '廿一', '廿二', '廿三', '廿四', '廿五', '廿六', '廿七', '廿八', '廿九', '三十'];
function lunarText(d) {
  try {
    var f = new Intl.DateTimeFormat('en-u-ca-chinese', { year: 'numeric', month: 'numeric', day: 'numeric' });
    var o = {};
    f.formatToParts(d).forEach(function (p) { o[p.type] = p.value; });
    var month = parseInt(o.month, 10), day = parseInt(o.day, 10);
    if (!(month >= 1 && day >= 1)) return '';
    var leap = /bis/i.test(o.month) ? '闰' : '';
    // 干支纪年按农历年所在的公历年推算；正月以前的冬月、腊月还属于上一年
    var y = o.relatedYear ? parseInt(o.relatedYear, 10) : d.getFullYear() - (month >= 10 && d.getMonth() < 3 ? 1 : 0);
    var k = (y - 4) % 60;
    if (k < 0) k += 60;
    return '农历' + stems.charAt(k % 10) + branches.charAt(k % 12) + '年（' + animals.charAt(k % 12) + '年）' +
      leap + monthNames[month - 1] + '月' + dayNames[day - 1];
  } catch (e) {
    return '';
  }
}
function show() {
  var d = new Date();
  document.getElementById('month').textContent = d.getFullYear() + '年' + (d.getMonth() + 1) + '月';
  document.getElementById('day').textContent = d.getDate();
  document.getElementById('week').textContent = '星期' + week[d.getDay()];
  document.getElementById('lunar').textContent = lunarText(d) || '（这个浏览器不认识农历）';
}
show();
setInterval(show, 60000);
""")


@effect("时间", "二进制时钟.htm")
def _():
    return page("二进制时钟", r"""
body { background: #0d1b2a; color: #9fb3c8; font-family: 宋体, sans-serif; text-align: center; padding-top: 40px; }
#board { display: inline-flex; gap: 14px; }
.col { display: flex; flex-direction: column-reverse; gap: 8px; }
.led { width: 30px; height: 30px; border-radius: 50%; background: #1b263b; }
.led.on { background: #4cc9f0; box-shadow: 0 0 12px #4cc9f0; }
.led.none { visibility: hidden; }
#plain { margin-top: 16px; font: 18px "Courier New", monospace; }
""", r"""
<h3>二进制时钟</h3>
<div id="board"></div>
<div id="plain"></div>
<p>每一列是时间的一位数字，从下往上的灯分别代表 1、2、4、8，亮着的灯加起来就是这一位。</p>
""", r"""
// 六列分别是时的十位、个位，分的十位、个位，秒的十位、个位；十位用不到那么多灯
var heights = [2, 4, 3, 4, 3, 4], cols = [];
var board = document.getElementById('board');
heights.forEach(function (h) {
  var col = document.createElement('div');
  col.className = 'col';
  for (var b = 0; b < 4; b++) {
    var led = document.createElement('div');
    led.className = 'led' + (b < h ? '' : ' none');
    led.title = String(1 << b);
    col.appendChild(led);
  }
  board.appendChild(col);
  cols.push(col);
});
function tick() {
  var d = new Date();
  var digits = [d.getHours(), d.getMinutes(), d.getSeconds()].map(function (n) { return (n < 10 ? '0' : '') + n; }).join('');
  for (var i = 0; i < 6; i++) {
    var v = parseInt(digits.charAt(i), 10), leds = cols[i].children;
    for (var b = 0; b < heights[i]; b++) leds[b].className = 'led' + ((v >> b) & 1 ? ' on' : '');
  }
  document.getElementById('plain').textContent = digits.substr(0, 2) + ':' + digits.substr(2, 2) + ':' + digits.substr(4, 2);
}
tick();
setInterval(tick, 1000);
""")


# ------------------------------------------------------------------ 页面

@effect("页面", "阅读进度条.htm")
def _():
    return page("阅读进度条", r"""
body { margin: 0; font-family: 宋体, sans-serif; line-height: 1.9; }
#bar { position: fixed; left: 0; top: 0; height: 4px; width: 0; background: linear-gradient(90deg, #43a047, #fdd835, #e53935);
  z-index: 9; }
#percent { position: fixed; right: 12px; top: 10px; font-size: 12px; color: #fff; background: #555; padding: 2px 8px;
  border-radius: 10px; }
#article { max-width: 560px; margin: 0 auto; padding: 40px 20px; }
""", r"""
<div id="bar"></div><div id="percent">0%</div>
<div id="article"><h2>长文章的阅读进度</h2></div>
""", r"""
// 进度 = 已经滚过的高度 / 可以滚动的总高度
var article = document.getElementById('article');
for (var i = 1; i <= 12; i++) {
  var p = document.createElement('p');
  p.textContent = '第' + i + '段：页面顶端的彩色细条会随着你往下读而变长，读到底正好铺满。' +
    '右上角同时显示读了百分之几。这种效果常用在博客和新闻的长文章里，读者一眼就知道还剩多少。';
  article.appendChild(p);
}
function update() {
  var max = document.documentElement.scrollHeight - window.innerHeight;
  var ratio = max > 0 ? window.pageYOffset / max : 1;
  document.getElementById('bar').style.width = (ratio * 100) + '%';
  document.getElementById('percent').textContent = Math.round(ratio * 100) + '%';
}
window.addEventListener('scroll', update);
window.addEventListener('resize', update);
update();
""")


@effect("页面", "滚动渐显内容.htm")
def _():
    return page("滚动渐显内容", r"""
body { margin: 0; font-family: 宋体, sans-serif; background: #f3f6f9; }
h2 { text-align: center; padding: 40px 0 200px; }
.item { width: 60%; margin: 0 auto 60px; padding: 30px; background: #fff; border-radius: 8px; box-shadow: 0 2px 8px rgba(0,0,0,0.1);
  opacity: 0; transform: translateY(60px); transition: opacity 0.8s, transform 0.8s; }
.item.left { transform: translateX(-80px); }
.item.right { transform: translateX(80px); }
.item.show { opacity: 1; transform: none; }
""", r"""
<h2>向下滚动，内容一块块地浮现出来</h2>
<div class="item">从下面升起来的一块</div>
<div class="item left">从左边滑进来的一块</div>
<div class="item right">从右边滑进来的一块</div>
<div class="item">又一块从下面升起</div>
<div class="item left">左边再来一块</div>
<div class="item right">最后一块从右边来</div>
""", r"""
// 交给浏览器观察哪一块进入了窗口；不支持的老浏览器就直接全部显示
var items = document.querySelectorAll('.item');
if ('IntersectionObserver' in window) {
  var watcher = new IntersectionObserver(function (entries) {
    entries.forEach(function (e) {
      if (e.isIntersecting) { e.target.classList.add('show'); watcher.unobserve(e.target); }
    });
  }, { threshold: 0.2 });
  for (var i = 0; i < items.length; i++) watcher.observe(items[i]);
} else {
  for (var j = 0; j < items.length; j++) items[j].classList.add('show');
}
""")


@effect("页面", "夜间模式切换.htm")
def _():
    return page("夜间模式切换", r"""
/* 颜色都写成变量，切换模式只要换一组变量 */
:root { --bg: #ffffff; --text: #222222; --card: #f1f3f4; --accent: #1a73e8; }
body.night { --bg: #121212; --text: #e0e0e0; --card: #1e1e1e; --accent: #8ab4f8; }
body { margin: 0; padding: 30px; font-family: 宋体, sans-serif; background: var(--bg); color: var(--text);
  transition: background 0.4s, color 0.4s; }
.card { background: var(--card); padding: 16px; border-radius: 8px; margin-top: 16px; transition: background 0.4s; }
a { color: var(--accent); }
#switch { position: relative; width: 56px; height: 28px; border-radius: 14px; background: #ccc; border: none; cursor: pointer;
  vertical-align: middle; }
#switch:after { content: ''; position: absolute; left: 3px; top: 3px; width: 22px; height: 22px; border-radius: 50%;
  background: #fff; transition: left 0.3s; }
body.night #switch { background: #1a73e8; }
body.night #switch:after { left: 31px; }
""", r"""
<p><button id="switch" title="切换白天和夜间模式"></button> <span id="label">白天模式</span></p>
<div class="card"><h3>晚上看网页不刺眼</h3><p>单击开关，整个页面换成深色。选择会记在浏览器里，下次打开还是同一个模式。</p>
<p><a href="#">这是一个链接</a></p></div>
""", r"""
function apply(night) {
  document.body.classList.toggle('night', night);
  document.getElementById('label').textContent = night ? '夜间模式' : '白天模式';
}
var saved = null;
try { saved = localStorage.getItem('nightMode'); } catch (e) { }
apply(saved == '1');
document.getElementById('switch').onclick = function () {
  var night = !document.body.classList.contains('night');
  apply(night);
  try { localStorage.setItem('nightMode', night ? '1' : '0'); } catch (e) { }
};
""")


@effect("页面", "页面载入进度.htm")
def _():
    return page("页面载入进度", r"""
body { margin: 0; font-family: 宋体, sans-serif; }
#loading { position: fixed; left: 0; top: 0; right: 0; bottom: 0; background: #1e272e; color: #fff; text-align: center;
  padding-top: 30vh; z-index: 9; transition: opacity 0.6s; }
#loading .track { width: 260px; height: 10px; margin: 16px auto; background: #485460; border-radius: 5px; overflow: hidden; }
#loading .fill { width: 0; height: 100%; background: #0be881; }
#content { padding: 40px; }
""", r"""
<div id="loading"><div id="num">0%</div><div class="track"><div class="fill" id="fill"></div></div>正在载入，请稍候……</div>
<div id="content"><h1>页面载入完成</h1><p>打开网页时先显示一个载入画面，进度走完后淡出，露出正式内容。</p>
<button onclick="start()">再看一次</button></div>
""", r"""
// 进度先快后慢地往前走，页面真正载入完成后再一口气走完
var shown = 0, loaded = false, timer = null;
var cover = document.getElementById('loading');
function start() {
  shown = 0;
  cover.style.display = 'block';
  cover.style.opacity = 1;
  clearInterval(timer);
  timer = setInterval(function () {
    var goal = loaded ? 100 : 90;
    shown += Math.max(1, (goal - shown) / 12);
    if (shown >= 100) shown = 100;
    document.getElementById('num').textContent = Math.floor(shown) + '%';
    document.getElementById('fill').style.width = shown + '%';
    if (shown >= 100) {
      clearInterval(timer);
      cover.style.opacity = 0;
      setTimeout(function () { cover.style.display = 'none'; }, 600);
    }
  }, 40);
}
window.addEventListener('load', function () { loaded = true; });
start();
""")


@effect("页面", "视差滚动.htm")
def _():
    return page("视差滚动", r"""
html, body { margin: 0; font-family: 宋体, sans-serif; }
#scene { position: relative; height: 100vh; overflow: hidden; background: linear-gradient(#ff9a76, #ffd3a5 60%, #fff1cf); }
.layer { position: absolute; left: -10%; width: 120%; bottom: 0; }
#sun { position: absolute; left: 60%; top: 18%; width: 90px; height: 90px; border-radius: 50%; background: #fff6c2;
  box-shadow: 0 0 40px #fff6c2; }
#title { position: absolute; width: 100%; top: 30%; text-align: center; color: #fff; font-size: 40px; text-shadow: 0 2px 6px rgba(0,0,0,0.3); }
.text { padding: 40px; line-height: 2; background: #fff; min-height: 600px; }
""", r"""
<div id="scene">
  <div id="sun"></div>
  <div id="title">远山近水</div>
  <svg class="layer" id="far" viewBox="0 0 1200 300" preserveAspectRatio="none" height="300">
    <path d="M0 300 L0 180 L150 90 L300 170 L480 60 L650 160 L820 80 L1000 170 L1200 100 L1200 300 Z" fill="#c9847a"/></svg>
  <svg class="layer" id="mid" viewBox="0 0 1200 300" preserveAspectRatio="none" height="240">
    <path d="M0 300 L0 200 L200 120 L380 210 L560 130 L760 220 L940 140 L1200 210 L1200 300 Z" fill="#8e5b63"/></svg>
  <svg class="layer" id="near" viewBox="0 0 1200 300" preserveAspectRatio="none" height="160">
    <path d="M0 300 L0 220 Q300 140 600 220 T1200 200 L1200 300 Z" fill="#4a3b52"/></svg>
</div>
<div class="text"><h2>视差滚动</h2><p>往下滚动页面：远处的山移动得慢，近处的山移动得快，太阳和标题也各有各的速度，
画面就有了纵深感。所有图形都是页面里直接画出来的，不需要图片文件。</p></div>
""", r"""
// 每一层按自己的系数跟着滚动距离移动，系数越小看起来越远
var layers = [['sun', 0.7], ['title', 0.5], ['far', 0.4], ['mid', 0.25], ['near', 0.1]];
function move() {
  var y = window.pageYOffset;
  for (var i = 0; i < layers.length; i++) {
    document.getElementById(layers[i][0]).style.transform = 'translateY(' + (y * layers[i][1]) + 'px)';
  }
}
window.addEventListener('scroll', move);
move();
""")


@effect("页面", "禁止右键与复制.htm")
def _():
    return page("禁止右键与复制", r"""
body { font-family: 宋体, sans-serif; padding: 40px; line-height: 2;
  -webkit-user-select: none; user-select: none; }
#note { position: fixed; display: none; background: #333; color: #fff; padding: 6px 12px; border-radius: 4px; font-size: 13px; }
textarea { -webkit-user-select: text; user-select: text; }
""", r"""
<h3>保护页面文字</h3>
<p>在这个页面上单击右键不会弹出菜单，而是显示一句提示；文字也选不中、复制不了，拖也拖不走。</p>
<p>下面的输入框除外，方便访客留言：</p>
<textarea rows="3" cols="40">这里可以正常选择和复制。</textarea>
<div id="note">本站内容受保护，谢谢合作！</div>
""", r"""
// 提示贴在鼠标旁边，两秒后自己消失，不用弹出对话框打扰访客
var note = document.getElementById('note'), timer = null;
function tell(x, y) {
  note.style.left = (x + 10) + 'px';
  note.style.top = (y + 10) + 'px';
  note.style.display = 'block';
  clearTimeout(timer);
  timer = setTimeout(function () { note.style.display = 'none'; }, 2000);
}
function outsideBox(e) { return !(e.target && e.target.tagName == 'TEXTAREA'); }
document.oncontextmenu = function (e) {
  if (!outsideBox(e)) return true;
  tell(e.clientX, e.clientY);
  return false;
};
document.oncopy = document.ondragstart = document.onselectstart = function (e) { return !outsideBox(e); };
""")


@effect("页面", "文字大小切换.htm")
def _():
    return page("文字大小切换", r"""
body { font-family: 宋体, sans-serif; padding: 30px; max-width: 600px; }
#sizes a { display: inline-block; padding: 2px 8px; margin-left: 4px; border: 1px solid #999; color: #333; text-decoration: none; }
#sizes a.on { background: #333; color: #fff; }
#text { line-height: 1.8; transition: font-size 0.2s; }
""", r"""
<p id="sizes">字号：<a href="#" data-size="14">小</a><a href="#" data-size="17">中</a><a href="#" data-size="22">大</a>
<a href="#" data-step="1" title="再大一点">A+</a><a href="#" data-step="-1" title="再小一点">A-</a></p>
<div id="text"><h3>新闻标题</h3><p>很多新闻网站在文章上方放着“大、中、小”三个字，方便眼睛不好的读者把字放大。
单击上面的字号，正文立刻变大变小，选择会记在浏览器里。</p></div>
""", r"""
// 只改正文的字号，标题和按钮不动；上次选的字号记在浏览器里
var text = document.getElementById('text');
var size = 17;
try { size = parseInt(localStorage.getItem('readSize'), 10) || 17; } catch (e) { }
function apply(n) {
  size = Math.max(10, Math.min(36, n));
  text.style.fontSize = size + 'px';
  var links = document.querySelectorAll('#sizes a[data-size]');
  for (var i = 0; i < links.length; i++) links[i].className = (links[i].getAttribute('data-size') == size ? 'on' : '');
  try { localStorage.setItem('readSize', size); } catch (e) { }
}
document.getElementById('sizes').onclick = function (e) {
  var a = e.target;
  if (!a || a.tagName != 'A') return;
  if (a.getAttribute('data-size')) apply(parseInt(a.getAttribute('data-size'), 10));
  else apply(size + 2 * parseInt(a.getAttribute('data-step'), 10));
  return false;
};
apply(size);
""")


@effect("页面", "满屏飘雪.htm")
def _():
    return page("满屏飘雪", r"""
html, body { margin: 0; height: 100%; background: linear-gradient(#0f2027, #2c5364); overflow: hidden; font-family: 宋体, sans-serif; }
canvas { position: fixed; left: 0; top: 0; pointer-events: none; }
#words { position: absolute; width: 100%; top: 35%; text-align: center; color: #fff; font-size: 34px; letter-spacing: 4px; }
""", r"""
<canvas id="snow"></canvas>
<div id="words">瑞雪兆丰年</div>
""", r"""
// 雪花大小不一：大的离得近，落得快；左右飘动跟着鼠标的位置变成风向
var cv = document.getElementById('snow'), g = cv.getContext('2d'), flakes = [], wind = 0;
function resize() { cv.width = window.innerWidth; cv.height = window.innerHeight; }
window.addEventListener('resize', resize);
resize();
function flake(top) {
  var r = Math.random() * 3 + 1;
  return { x: Math.random() * cv.width, y: top ? -5 : Math.random() * cv.height, r: r, speed: r * 0.5 + 0.3, phase: Math.random() * 6 };
}
for (var i = 0; i < 160; i++) flakes.push(flake(false));
document.addEventListener('mousemove', function (e) { wind = (e.clientX / window.innerWidth - 0.5) * 2; });
function frame() {
  g.clearRect(0, 0, cv.width, cv.height);
  g.fillStyle = 'rgba(255,255,255,0.85)';
  for (var i = 0; i < flakes.length; i++) {
    var f = flakes[i];
    f.phase += 0.02;
    f.y += f.speed;
    f.x += Math.sin(f.phase) * 0.5 + wind * f.r * 0.4;
    if (f.y > cv.height + 5) flakes[i] = f = flake(true);
    if (f.x > cv.width + 5) f.x = -5;
    if (f.x < -5) f.x = cv.width + 5;
    g.beginPath();
    g.arc(f.x, f.y, f.r, 0, Math.PI * 2);
    g.fill();
  }
  requestAnimationFrame(frame);
}
frame();
""")


# ------------------------------------------------------------------ 窗口

@effect("窗口", "震动的窗口.htm")
def _():
    return page("震动的窗口", r"""
body { font-family: 宋体, sans-serif; padding: 40px; background: #eceff1; }
#win { width: 300px; background: #fff; border: 1px solid #607d8b; box-shadow: 0 4px 12px rgba(0,0,0,0.25); }
#win .bar { background: #607d8b; color: #fff; padding: 5px 10px; }
#win .body { padding: 14px; }
/* 页面里的窗口用关键帧左右晃 */
.shake { animation: shake 0.5s; }
@keyframes shake {
  0%, 100% { transform: translate(0, 0); }
  20% { transform: translate(-10px, 2px); } 40% { transform: translate(9px, -2px); }
  60% { transform: translate(-7px, 1px); } 80% { transform: translate(5px, -1px); }
}
""", r"""
<div id="win"><div class="bar">好友消息</div><div class="body">
<p>就像聊天软件里的“窗口抖动”，单击下面的按钮让窗口晃一晃。</p>
<button id="here">抖动这个窗口</button> <button id="popup">弹出一个窗口并抖动它</button></div></div>
""", r"""
document.getElementById('here').onclick = function () {
  var w = document.getElementById('win');
  w.classList.remove('shake');
  void w.offsetWidth; // 重新触发动画
  w.classList.add('shake');
};
// 真正的浏览器窗口只有脚本打开的小窗口才允许移动，所以先开一个再抖
document.getElementById('popup').onclick = function () {
  var win = window.open('', 'shakeme', 'width=260,height=140,left=200,top=200');
  if (!win) { document.querySelector('#win .body p').textContent = '小窗口被浏览器拦截了。'; return; }
  win.document.write('<html><head><title>抖一抖</title></head><body style="font-family:宋体;background:#fffde7">' +
    '<p>我在抖！</p><button onclick="window.close()">关闭</button></body></html>');
  win.document.close();
  var k = 0, offsets = [[-8, 0], [16, 0], [-16, 0], [16, 0], [-8, 0]];
  var timer = setInterval(function () {
    if (win.closed || k >= offsets.length * 3) { clearInterval(timer); return; }
    var o = offsets[k % offsets.length];
    try { win.moveBy(o[0], o[1]); } catch (e) { clearInterval(timer); }
    k++;
  }, 40);
};
""")


@effect("窗口", "离开页面确认.htm")
def _():
    return page("离开页面确认", r"""
body { font-family: 宋体, sans-serif; padding: 40px; }
textarea { width: 360px; height: 90px; }
#state { color: #e65100; }
""", r"""
<h3>写了一半的留言，别让它丢了</h3>
<textarea id="words" placeholder="在这里写点什么……"></textarea>
<p id="state">还没有写任何内容。</p>
<p><button id="clear">清空留言</button> <a id="away" href="#top">去别的栏目</a></p>
""", r"""
// 有没保存的内容时：刷新或关闭页面由浏览器提醒，单击链接和清空按钮则先问一声
var words = document.getElementById('words'), state = document.getElementById('state');
function dirty() { return words.value.length > 0; }
words.oninput = function () {
  state.textContent = dirty() ? '留言还没有保存，离开页面会提醒你。' : '还没有写任何内容。';
};
window.addEventListener('beforeunload', function (e) {
  if (!dirty()) return;
  e.preventDefault();
  e.returnValue = '留言还没有保存，确定要离开吗？';
  return e.returnValue;
});
document.getElementById('away').onclick = function () {
  if (dirty() && !confirm('留言还没有保存，确定要离开吗？')) return false;
  state.textContent = '（这里会转到别的栏目）';
  return false;
};
document.getElementById('clear').onclick = function () {
  if (!dirty()) return;
  if (confirm('真的要清空写好的留言吗？')) { words.value = ''; words.oninput(); }
};
""")


@effect("窗口", "右下角消息窗.htm")
def _():
    return page("右下角消息窗", r"""
body { font-family: 宋体, sans-serif; padding: 40px; }
#toast { position: fixed; right: 16px; bottom: 0; width: 240px; background: #fff; border: 1px solid #4a90d9;
  box-shadow: 0 0 10px rgba(0,0,0,0.3); transform: translateY(110%); transition: transform 0.6s ease-out; }
#toast.up { transform: translateY(-16px); }
#toast .bar { background: linear-gradient(#6fa8e6, #3a78c2); color: #fff; padding: 4px 8px; font-size: 13px; }
#toast .bar span { float: right; cursor: pointer; }
#toast .body { padding: 12px; font-size: 13px; line-height: 1.7; }
""", r"""
<p>打开页面两秒后，右下角会慢慢升起一个消息窗口，十秒后自己收回。</p>
<button id="again">再来一条消息</button>
<div id="toast"><div class="bar"><span id="close" title="关闭">×</span>系统消息</div>
<div class="body" id="text"></div></div>
""", r"""
// 窗口藏在屏幕下面，加上 up 样式就滑上来
var toast = document.getElementById('toast'), hideTimer = null, n = 0;
var messages = ['你有一条新留言，请注意查收。', '本站新增了十个特效，快去看看吧！', '祝你今天心情愉快！'];
function pop() {
  document.getElementById('text').textContent = messages[n % messages.length];
  n++;
  toast.classList.add('up');
  clearTimeout(hideTimer);
  hideTimer = setTimeout(function () { toast.classList.remove('up'); }, 10000);
}
document.getElementById('close').onclick = function () { toast.classList.remove('up'); };
document.getElementById('again').onclick = function () {
  toast.classList.remove('up');
  setTimeout(pop, 700);
};
setTimeout(pop, 2000);
""")


@effect("窗口", "可拖动缩放的窗口.htm")
def _():
    return page("可拖动缩放的窗口", r"""
html, body { margin: 0; height: 100%; font-family: 宋体, sans-serif; background: #008080; overflow: hidden; }
#win { position: absolute; left: 60px; top: 40px; width: 320px; height: 200px; background: #c0c0c0;
  border: 2px outset #fff; min-width: 160px; min-height: 90px; display: flex; flex-direction: column; }
#title { background: linear-gradient(90deg, #000080, #1084d0); color: #fff; padding: 3px 4px; cursor: move;
  font-weight: bold; font-size: 13px; display: flex; }
#title span { flex: 1; }
#title button { width: 20px; height: 18px; font-size: 11px; padding: 0; margin-left: 2px; }
#inner { flex: 1; margin: 4px; background: #fff; border: 2px inset #fff; padding: 8px; font-size: 13px; overflow: auto; }
#grip { position: absolute; right: 0; bottom: 0; width: 14px; height: 14px; cursor: nwse-resize;
  background: linear-gradient(135deg, transparent 50%, #808080 50%); }
#win.min #inner, #win.min #grip { display: none; }
#win.min { height: auto !important; min-height: 0; }
""", r"""
<div id="win"><div id="title"><span>我的电脑</span><button id="min" title="最小化">_</button>
<button id="max" title="最大化">□</button><button id="shut" title="关闭">×</button></div>
<div id="inner">拖动蓝色标题栏移动窗口，拖右下角缩放大小，双击标题栏最大化或还原。</div><div id="grip"></div></div>
<button id="reopen" style="display:none;margin:10px">重新打开窗口</button>
""", r"""
// 拖动和缩放共用一套鼠标处理：按下时记下起点，移动时按差值改位置或大小
var win = document.getElementById('win'), drag = null, saved = null;
function begin(e, mode) {
  drag = { mode: mode, x: e.clientX, y: e.clientY, left: win.offsetLeft, top: win.offsetTop,
    w: win.offsetWidth, h: win.offsetHeight };
  e.preventDefault();
}
document.getElementById('title').onmousedown = function (e) {
  if (e.target.tagName != 'BUTTON' && !saved) begin(e, 'move');
};
document.getElementById('grip').onmousedown = function (e) { if (!saved) begin(e, 'size'); };
document.onmousemove = function (e) {
  if (!drag) return;
  var dx = e.clientX - drag.x, dy = e.clientY - drag.y;
  if (drag.mode == 'move') {
    win.style.left = Math.max(0, drag.left + dx) + 'px';
    win.style.top = Math.max(0, drag.top + dy) + 'px';
  } else {
    win.style.width = Math.max(160, drag.w + dx) + 'px';
    win.style.height = Math.max(90, drag.h + dy) + 'px';
  }
};
document.onmouseup = function () { drag = null; };
function toggleMax() {
  if (saved) {
    win.style.cssText = saved;
    saved = null;
  } else {
    saved = win.style.cssText;
    win.style.left = '0'; win.style.top = '0';
    win.style.width = (window.innerWidth - 4) + 'px';
    win.style.height = (window.innerHeight - 4) + 'px';
  }
}
document.getElementById('max').onclick = toggleMax;
document.getElementById('title').ondblclick = function (e) { if (e.target.tagName != 'BUTTON') toggleMax(); };
document.getElementById('min').onclick = function () { win.classList.toggle('min'); };
document.getElementById('shut').onclick = function () {
  win.style.display = 'none';
  document.getElementById('reopen').style.display = 'inline-block';
};
document.getElementById('reopen').onclick = function () {
  win.style.display = 'flex';
  this.style.display = 'none';
};
""")


@effect("窗口", "全屏显示切换.htm")
def _():
    return page("全屏显示切换", r"""
body { font-family: 宋体, sans-serif; padding: 40px; background: #fafafa; }
#stage { width: 360px; height: 200px; background: linear-gradient(135deg, #7b1fa2, #1976d2); color: #fff;
  display: flex; align-items: center; justify-content: center; flex-direction: column; border-radius: 8px; }
#stage:fullscreen { width: 100%; height: 100%; border-radius: 0; font-size: 30px; }
#state { color: #777; }
""", r"""
<div id="stage"><p>全屏看这一块</p><button id="part">只让这一块全屏</button></div>
<p><button id="all">整个页面全屏</button> <button id="leave">退出全屏</button>（也可以按 Esc 键退出）</p>
<p id="state">现在不是全屏。</p>
""", r"""
// 全屏只能由访客的单击触发；浏览器不允许时给出提示而不是出错
function enter(el) {
  var ask = el.requestFullscreen || el.webkitRequestFullscreen;
  if (!ask) { say('这个浏览器不支持全屏。'); return; }
  var r = ask.call(el);
  if (r && r.catch) r.catch(function () { say('浏览器没有同意全屏。'); });
}
function leave() {
  if (!document.fullscreenElement) return;
  var r = document.exitFullscreen();
  if (r && r.catch) r.catch(function () { });
}
function say(t) { document.getElementById('state').textContent = t; }
document.getElementById('part').onclick = function () { enter(document.getElementById('stage')); };
document.getElementById('all').onclick = function () { enter(document.documentElement); };
document.getElementById('leave').onclick = leave;
document.addEventListener('fullscreenchange', function () {
  say(document.fullscreenElement ? '现在是全屏显示。' : '现在不是全屏。');
});
""")


@effect("窗口", "窗口尺寸信息.htm")
def _():
    return page("窗口尺寸信息", r"""
body { font-family: 宋体, sans-serif; padding: 30px; }
table { border-collapse: collapse; min-width: 340px; }
td { border: 1px solid #bbb; padding: 6px 12px; }
td:first-child { background: #eef3f8; }
td b { color: #c62828; font-family: "Courier New", monospace; }
""", r"""
<h3>你的窗口和屏幕</h3>
<table id="info"></table>
<p>改变浏览器窗口的大小，或者滚动页面，数字会立刻跟着变。</p>
<div style="height:900px"></div>
""", r"""
// 网页能知道的几个尺寸：屏幕、可用屏幕、窗口、页面可见区域和滚动位置
function row(name, value) { return '<tr><td>' + name + '</td><td><b>' + value + '</b></td></tr>'; }
function show() {
  document.getElementById('info').innerHTML =
    row('屏幕分辨率', screen.width + ' × ' + screen.height) +
    row('可用屏幕（去掉任务栏）', screen.availWidth + ' × ' + screen.availHeight) +
    row('颜色深度', screen.colorDepth + ' 位') +
    row('浏览器窗口外框', window.outerWidth + ' × ' + window.outerHeight) +
    row('页面可见区域', window.innerWidth + ' × ' + window.innerHeight) +
    row('窗口在屏幕上的位置', window.screenX + ', ' + window.screenY) +
    row('页面已经滚动', window.pageXOffset + ', ' + window.pageYOffset) +
    row('像素比例', window.devicePixelRatio);
}
window.addEventListener('resize', show);
window.addEventListener('scroll', show);
show();
""")


@effect("窗口", "渐开的弹出窗口.htm")
def _():
    return page("渐开的弹出窗口", r"""
body { font-family: 宋体, sans-serif; padding: 40px; }
""", r"""
<p>单击按钮，弹出的窗口从屏幕中央一点点长大，最后占满大半个屏幕。</p>
<button id="open">打开渐开窗口</button>
<p id="state"></p>
""", r"""
// 先开一个很小的窗口，再用定时器把它慢慢放大并保持居中
document.getElementById('open').onclick = function () {
  var w = 100, h = 80;
  var maxW = Math.min(640, screen.availWidth), maxH = Math.min(480, screen.availHeight);
  var win = window.open('', 'grow', 'width=' + w + ',height=' + h +
    ',left=' + Math.round((screen.availWidth - w) / 2) + ',top=' + Math.round((screen.availHeight - h) / 2));
  if (!win) { document.getElementById('state').textContent = '窗口被浏览器拦截了，请允许本站弹出窗口。'; return; }
  win.document.write('<html><head><title>渐开窗口</title></head><body style="font-family:宋体;background:#e8f5e9">' +
    '<h3>欢迎！</h3><p>这个窗口是一点点打开的。</p><button onclick="window.close()">关闭窗口</button></body></html>');
  win.document.close();
  var timer = setInterval(function () {
    if (win.closed) { clearInterval(timer); return; }
    w = Math.min(maxW, w + 30);
    h = Math.min(maxH, h + 22);
    try {
      win.resizeTo(w, h);
      win.moveTo(Math.round((screen.availWidth - w) / 2), Math.round((screen.availHeight - h) / 2));
    } catch (e) {
      clearInterval(timer);
    }
    if (w >= maxW && h >= maxH) clearInterval(timer);
  }, 20);
  document.getElementById('state').textContent = '窗口已经打开。';
};
""")


@effect("窗口", "标题栏闪烁提示.htm")
def _():
    return page("标题栏闪烁提示", r"""
body { font-family: 宋体, sans-serif; padding: 40px; }
#state { color: #1565c0; }
""", r"""
<p>有新消息时，浏览器标签上的标题会在“【新消息】”和空白之间闪烁，提醒正在看别的网页的访客。
回到这个页面或单击“我知道了”就停下。</p>
<button id="start">来一条新消息</button> <button id="stop">我知道了</button>
<p id="state"></p>
""", r"""
var original = document.title, timer = null, count = 0;
function startFlash() {
  if (timer) return;
  count++;
  var on = false;
  timer = setInterval(function () {
    on = !on;
    document.title = on ? '【新消息(' + count + ')】' + original : '【　　　　】' + original;
  }, 500);
  document.getElementById('state').textContent = '标题正在闪烁，共有 ' + count + ' 条新消息。';
}
function stopFlash() {
  clearInterval(timer);
  timer = null;
  document.title = original;
  document.getElementById('state').textContent = '';
}
document.getElementById('start').onclick = startFlash;
document.getElementById('stop').onclick = function () { count = 0; stopFlash(); };
// 访客切回这个页面就不用再提醒了
document.addEventListener('visibilitychange', function () { if (!document.hidden && timer) stopFlash(); });
""")


# ------------------------------------------------------------------ 娱乐

@effect("娱乐", "井字棋.htm")
def _():
    return page("井字棋", r"""
body { font-family: 宋体, sans-serif; text-align: center; background: #fffaf0; }
#board { display: inline-grid; grid-template-columns: repeat(3, 80px); grid-gap: 6px; background: #8d6e63; padding: 6px;
  border-radius: 6px; }
.cell { width: 80px; height: 80px; background: #fff8e1; font-size: 50px; line-height: 80px; cursor: pointer; border-radius: 4px; }
.cell.x { color: #d32f2f; } .cell.o { color: #1976d2; }
.cell.win { background: #c8e6c9; }
#msg { font-size: 18px; height: 28px; }
""", r"""
<h3>井字棋：你执 ×，电脑执 ○</h3>
<div id="msg">轮到你了</div>
<div id="board"></div>
<p><button id="again">再来一局</button>　你赢 <b id="w">0</b>　电脑赢 <b id="l">0</b>　平局 <b id="d">0</b></p>
""", r"""
// 电脑用极大极小搜索，九个格子很快就能算完，所以它从来不会输
var lines = [[0,1,2],[3,4,5],[6,7,8],[0,3,6],[1,4,7],[2,5,8],[0,4,8],[2,4,6]];
var cells = [], grid, over, score = { w: 0, l: 0, d: 0 };
var board = document.getElementById('board');
for (var i = 0; i < 9; i++) {
  var c = document.createElement('div');
  c.className = 'cell';
  c.index = i;
  c.onclick = function () { play(this.index); };
  board.appendChild(c);
  cells.push(c);
}
function winner(g) {
  for (var i = 0; i < lines.length; i++) {
    var a = lines[i];
    if (g[a[0]] && g[a[0]] == g[a[1]] && g[a[1]] == g[a[2]]) return { who: g[a[0]], line: a };
  }
  return g.indexOf('') < 0 ? { who: '平', line: [] } : null;
}
function minimax(g, turn) {
  var w = winner(g);
  if (w) return { score: w.who == '○' ? 1 : w.who == '×' ? -1 : 0 };
  var best = { score: turn == '○' ? -2 : 2, move: -1 };
  for (var i = 0; i < 9; i++) {
    if (g[i]) continue;
    g[i] = turn;
    var s = minimax(g, turn == '○' ? '×' : '○').score;
    g[i] = '';
    if ((turn == '○' && s > best.score) || (turn == '×' && s < best.score)) best = { score: s, move: i };
  }
  return best;
}
function paint() {
  for (var i = 0; i < 9; i++) {
    cells[i].textContent = grid[i];
    cells[i].className = 'cell' + (grid[i] == '×' ? ' x' : grid[i] == '○' ? ' o' : '');
  }
}
function finish(w) {
  over = true;
  w.line.forEach(function (k) { cells[k].className += ' win'; });
  var key = w.who == '×' ? 'w' : w.who == '○' ? 'l' : 'd';
  score[key]++;
  document.getElementById(key).textContent = score[key];
  document.getElementById('msg').textContent = w.who == '×' ? '你赢了！' : w.who == '○' ? '电脑赢了！' : '平局。';
}
function play(i) {
  if (over || grid[i]) return;
  grid[i] = '×';
  paint();
  var w = winner(grid);
  if (w) { finish(w); return; }
  document.getElementById('msg').textContent = '电脑在想……';
  over = true;
  setTimeout(function () {
    over = false;
    grid[minimax(grid, '○').move] = '○';
    paint();
    var w2 = winner(grid);
    if (w2) finish(w2);
    else document.getElementById('msg').textContent = '轮到你了';
  }, 300);
}
function start() { grid = ['', '', '', '', '', '', '', '', '']; over = false; paint(); document.getElementById('msg').textContent = '轮到你了'; }
document.getElementById('again').onclick = start;
start();
""")


@effect("娱乐", "翻牌记忆.htm")
def _():
    return page("翻牌记忆", r"""
body { font-family: 宋体, sans-serif; text-align: center; background: #37474f; color: #fff; }
#table { width: 360px; margin: 10px auto; perspective: 800px; }
.card { display: inline-block; width: 76px; height: 76px; margin: 6px; position: relative; cursor: pointer;
  transform-style: preserve-3d; transition: transform 0.4s; }
.card.open, .card.done { transform: rotateY(180deg); }
.card div { position: absolute; width: 100%; height: 100%; border-radius: 8px; line-height: 76px; font-size: 38px;
  -webkit-backface-visibility: hidden; backface-visibility: hidden; }
.card .back { background: repeating-linear-gradient(45deg, #ef6c00, #ef6c00 8px, #fb8c00 8px, #fb8c00 16px); }
.card .face { background: #fff; color: #c62828; transform: rotateY(180deg); }
.card.done .face { background: #c8e6c9; }
""", r"""
<h3>翻牌记忆　步数：<span id="steps">0</span>　用时：<span id="secs">0</span>秒</h3>
<div id="table"></div>
<button id="again">重新洗牌</button>
<p id="msg">每次翻两张，一样的就留下来，把十六张都翻开就赢了。</p>
""", r"""
// 八种图案各两张，洗牌用的是“从后往前随机交换”
var faces = ['春', '夏', '秋', '冬', '★', '◆', '●', '▲'];
var open = [], steps = 0, done = 0, secs = 0, clock = null, busy = false;
function shuffle(a) {
  for (var i = a.length - 1; i > 0; i--) {
    var j = Math.floor(Math.random() * (i + 1));
    var t = a[i]; a[i] = a[j]; a[j] = t;
  }
  return a;
}
function deal() {
  var table = document.getElementById('table');
  table.innerHTML = '';
  open = []; steps = 0; done = 0; secs = 0; busy = false;
  clearInterval(clock); clock = null;
  document.getElementById('steps').textContent = 0;
  document.getElementById('secs').textContent = 0;
  shuffle(faces.concat(faces)).forEach(function (f) {
    var c = document.createElement('div');
    c.className = 'card';
    c.face = f;
    c.innerHTML = '<div class="back"></div><div class="face">' + f + '</div>';
    c.onclick = function () { turn(this); };
    table.appendChild(c);
  });
}
function turn(c) {
  if (busy || c.className != 'card') return;
  if (!clock) clock = setInterval(function () { document.getElementById('secs').textContent = ++secs; }, 1000);
  c.className = 'card open';
  open.push(c);
  if (open.length < 2) return;
  steps++;
  document.getElementById('steps').textContent = steps;
  var a = open[0], b = open[1];
  open = [];
  if (a.face == b.face) {
    a.className = b.className = 'card done';
    done += 2;
    if (done == 16) {
      clearInterval(clock);
      document.getElementById('msg').textContent = '全部翻开了！用了 ' + steps + ' 步，' + secs + ' 秒。';
    }
  } else {
    busy = true;
    setTimeout(function () { a.className = b.className = 'card'; busy = false; }, 700);
  }
}
document.getElementById('again').onclick = deal;
deal();
""")


@effect("娱乐", "数字华容道.htm")
def _():
    return page("数字华容道", r"""
body { font-family: 宋体, sans-serif; text-align: center; background: #e8eaf6; }
#box { position: relative; width: 280px; height: 280px; margin: 10px auto; background: #5c6bc0; border-radius: 8px; }
.tile { position: absolute; width: 64px; height: 64px; margin: 3px; background: #fff; border-radius: 6px; font: bold 28px sans-serif;
  line-height: 64px; color: #3949ab; cursor: pointer; transition: left 0.15s, top 0.15s; }
.tile.home { background: #c5cae9; }
""", r"""
<h3>数字华容道　步数：<span id="moves">0</span></h3>
<div id="box"></div>
<button id="mix">打乱</button>
<p id="msg">单击空格旁边的数字把它推过去，排成 1 到 15 就过关。</p>
""", r"""
// 从排好的样子出发随机走几百步来打乱，保证一定有解
var order = [], tiles = [], moves = 0, playing = false;
var box = document.getElementById('box');
for (var i = 0; i < 15; i++) {
  var t = document.createElement('div');
  t.className = 'tile';
  t.textContent = i + 1;
  t.number = i + 1;
  t.onclick = function () { push(order.indexOf(this.number)); };
  box.appendChild(t);
  tiles.push(t);
}
function place() {
  for (var k = 0; k < 16; k++) {
    var n = order[k];
    if (!n) continue;
    var t = tiles[n - 1];
    t.style.left = (k % 4) * 70 + 'px';
    t.style.top = Math.floor(k / 4) * 70 + 'px';
    t.className = 'tile' + (n == k + 1 ? ' home' : '');
  }
}
function neighbours(k) {
  var r = [], row = Math.floor(k / 4), col = k % 4;
  if (row > 0) r.push(k - 4);
  if (row < 3) r.push(k + 4);
  if (col > 0) r.push(k - 1);
  if (col < 3) r.push(k + 1);
  return r;
}
function swapWithHole(k) {
  var hole = order.indexOf(0);
  if (neighbours(hole).indexOf(k) < 0) return false;
  order[hole] = order[k];
  order[k] = 0;
  return true;
}
function push(k) {
  if (!playing || !swapWithHole(k)) return;
  document.getElementById('moves').textContent = ++moves;
  place();
  for (var i = 0; i < 15; i++) if (order[i] != i + 1) return;
  playing = false;
  document.getElementById('msg').textContent = '过关了！一共走了 ' + moves + ' 步。';
}
function mix() {
  order = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0];
  var last = -1;
  for (var s = 0; s < 400; s++) {
    var hole = order.indexOf(0);
    var choices = neighbours(hole).filter(function (k) { return k != last; });
    var k = choices[Math.floor(Math.random() * choices.length)];
    swapWithHole(k);
    last = hole;
  }
  moves = 0; playing = true;
  document.getElementById('moves').textContent = 0;
  document.getElementById('msg').textContent = '单击空格旁边的数字把它推过去，排成 1 到 15 就过关。';
  place();
}
document.getElementById('mix').onclick = mix;
mix();
""")


@effect("娱乐", "掷骰子.htm")
def _():
    return page("掷骰子", r"""
body { font-family: 宋体, sans-serif; text-align: center; background: #1b5e20; color: #fff; padding-top: 30px; }
#scene { width: 100px; height: 100px; margin: 40px auto; perspective: 600px; }
#dice { position: relative; width: 100px; height: 100px; transform-style: preserve-3d; transition: transform 1.2s ease-out; }
.side { position: absolute; width: 100px; height: 100px; background: #fafafa; border-radius: 14px; box-shadow: inset 0 0 12px #bbb; }
.dot { position: absolute; width: 18px; height: 18px; border-radius: 50%; background: #222; }
.side.one .dot { background: #d32f2f; width: 26px; height: 26px; }
#total { font-size: 22px; }
""", r"""
<h3>掷骰子</h3>
<div id="scene"><div id="dice"></div></div>
<button id="roll">掷一下</button>
<p id="total">单击按钮或者骰子来掷。</p>
""", r"""
// 六个面按立方体摆好，掷出几点就把那一面转到正前方，再多转几圈看起来更真
var dice = document.getElementById('dice');
var spots = {
  1: [[50, 50]], 2: [[25, 25], [75, 75]], 3: [[25, 25], [50, 50], [75, 75]],
  4: [[25, 25], [75, 25], [25, 75], [75, 75]], 5: [[25, 25], [75, 25], [50, 50], [25, 75], [75, 75]],
  6: [[25, 22], [75, 22], [25, 50], [75, 50], [25, 78], [75, 78]]
};
// 每一面放在立方体上的位置，以及把它转到正面需要的角度
var placeOf = { 1: 'rotateY(0deg)', 2: 'rotateY(90deg)', 3: 'rotateX(90deg)', 4: 'rotateX(-90deg)', 5: 'rotateY(-90deg)', 6: 'rotateY(180deg)' };
var showOf = { 1: [0, 0], 2: [0, -90], 3: [-90, 0], 4: [90, 0], 5: [0, 90], 6: [0, 180] };
for (var n = 1; n <= 6; n++) {
  var side = document.createElement('div');
  side.className = 'side' + (n == 1 ? ' one' : '');
  side.style.transform = placeOf[n] + ' translateZ(50px)';
  spots[n].forEach(function (p) {
    var d = document.createElement('div');
    d.className = 'dot';
    d.style.left = 'calc(' + p[0] + '% - ' + (n == 1 ? 13 : 9) + 'px)';
    d.style.top = 'calc(' + p[1] + '% - ' + (n == 1 ? 13 : 9) + 'px)';
    side.appendChild(d);
  });
  dice.appendChild(side);
}
var turns = 0;
function roll() {
  var n = Math.floor(Math.random() * 6) + 1;
  turns += 2;
  var a = showOf[n];
  dice.style.transform = 'rotateX(' + (a[0] + turns * 360) + 'deg) rotateY(' + (a[1] + turns * 360) + 'deg)';
  document.getElementById('total').textContent = '……';
  setTimeout(function () { document.getElementById('total').textContent = '掷出了 ' + n + ' 点！'; }, 1200);
}
document.getElementById('roll').onclick = roll;
dice.onclick = roll;
dice.style.transform = 'rotateX(-20deg) rotateY(30deg)';
""")


@effect("娱乐", "打砖块.htm")
def _():
    return page("打砖块", r"""
body { font-family: 宋体, sans-serif; text-align: center; background: #102027; color: #eee; }
canvas { background: #000; border: 2px solid #546e7a; cursor: none; }
""", r"""
<h3>打砖块　得分：<span id="score">0</span>　生命：<span id="lives">3</span></h3>
<canvas id="c" width="400" height="300"></canvas>
<p>移动鼠标控制挡板，单击开始发球。</p>
""", r"""
var cv = document.getElementById('c'), g = cv.getContext('2d');
var W = cv.width, H = cv.height, rows = 5, cols = 8, bw = 46, bh = 14;
var bricks, ball, padX = W / 2, score, lives, waiting;
var colours = ['#ef5350', '#ffa726', '#ffee58', '#66bb6a', '#42a5f5'];
function newGame() {
  bricks = [];
  for (var r = 0; r < rows; r++) for (var c = 0; c < cols; c++) bricks.push({ x: 8 + c * (bw + 2), y: 30 + r * (bh + 3), row: r, alive: true });
  score = 0; lives = 3;
  serve();
  show();
}
function serve() { waiting = true; ball = { x: padX, y: H - 30, dx: 3, dy: -3, r: 6 }; }
function show() {
  document.getElementById('score').textContent = score;
  document.getElementById('lives').textContent = lives;
}
cv.onmousemove = function (e) {
  var r = cv.getBoundingClientRect();
  padX = Math.max(35, Math.min(W - 35, e.clientX - r.left));
};
cv.onclick = function () {
  if (lives <= 0 || bricks.every(function (b) { return !b.alive; })) newGame();
  else waiting = false;
};
function step() {
  if (waiting) { ball.x = padX; ball.y = H - 30; }
  else {
    ball.x += ball.dx; ball.y += ball.dy;
    if (ball.x < ball.r || ball.x > W - ball.r) ball.dx = -ball.dx;
    if (ball.y < ball.r) ball.dy = -ball.dy;
    // 碰到挡板：打在哪里决定弹出去的角度
    if (ball.dy > 0 && ball.y > H - 24 && ball.y < H - 12 && Math.abs(ball.x - padX) < 40) {
      var k = (ball.x - padX) / 40;
      ball.dx = 4 * k; ball.dy = -Math.sqrt(Math.max(9, 25 - ball.dx * ball.dx));
    }
    for (var i = 0; i < bricks.length; i++) {
      var b = bricks[i];
      if (b.alive && ball.x > b.x && ball.x < b.x + bw && ball.y - ball.r < b.y + bh && ball.y + ball.r > b.y) {
        b.alive = false; ball.dy = -ball.dy; score += (rows - b.row) * 10; show();
        break;
      }
    }
    if (ball.y > H) { lives--; show(); serve(); }
  }
  g.clearRect(0, 0, W, H);
  bricks.forEach(function (b) { if (b.alive) { g.fillStyle = colours[b.row]; g.fillRect(b.x, b.y, bw, bh); } });
  g.fillStyle = '#cfd8dc'; g.fillRect(padX - 35, H - 18, 70, 8);
  g.fillStyle = '#fff'; g.beginPath(); g.arc(ball.x, ball.y, ball.r, 0, Math.PI * 2); g.fill();
  g.textAlign = 'center'; g.font = '18px sans-serif';
  if (lives <= 0) { waiting = true; g.fillText('游戏结束，单击重来', W / 2, H / 2 + 40); }
  else if (bricks.every(function (b) { return !b.alive; })) { waiting = true; g.fillText('过关了！单击再玩一次', W / 2, H / 2 + 40); }
  requestAnimationFrame(step);
}
newGame();
requestAnimationFrame(step);
""")


@effect("娱乐", "2048小游戏.htm")
def _():
    return page("2048小游戏", r"""
body { font-family: 宋体, sans-serif; text-align: center; background: #faf8ef; color: #776e65; }
#grid { display: inline-grid; grid-template-columns: repeat(4, 70px); grid-gap: 8px; background: #bbada0; padding: 8px;
  border-radius: 6px; touch-action: none; }
.n { width: 70px; height: 70px; line-height: 70px; border-radius: 4px; background: #cdc1b4; font: bold 26px sans-serif; }
""", r"""
<h2>2048　得分：<span id="score">0</span></h2>
<div id="grid"></div>
<p>用方向键（或在格子上拖动鼠标）把相同的数字合在一起，凑出 2048！</p>
<button id="again">新游戏</button> <span id="msg"></span>
""", r"""
var size = 4, cells, score, over, els = [];
var colours = { 2: '#eee4da', 4: '#ede0c8', 8: '#f2b179', 16: '#f59563', 32: '#f67c5f', 64: '#f65e3b',
  128: '#edcf72', 256: '#edcc61', 512: '#edc850', 1024: '#edc53f', 2048: '#edc22e' };
var grid = document.getElementById('grid');
for (var i = 0; i < 16; i++) { var d = document.createElement('div'); d.className = 'n'; grid.appendChild(d); els.push(d); }
function addNumber() {
  var empty = [];
  for (var i = 0; i < 16; i++) if (!cells[i]) empty.push(i);
  if (empty.length) cells[empty[Math.floor(Math.random() * empty.length)]] = Math.random() < 0.9 ? 2 : 4;
}
function paint() {
  for (var i = 0; i < 16; i++) {
    var v = cells[i];
    els[i].textContent = v || '';
    els[i].style.background = v ? (colours[v] || '#3c3a32') : '#cdc1b4';
    els[i].style.color = v > 4 ? '#fff' : '#776e65';
    els[i].style.fontSize = v >= 1024 ? '20px' : '26px';
  }
  document.getElementById('score').textContent = score;
}
// 把一行往左推：先去掉空格，相邻相同的合并一次，再补上空格
function slide(row) {
  var a = row.filter(function (v) { return v; }), out = [];
  for (var i = 0; i < a.length; i++) {
    if (a[i] == a[i + 1]) { out.push(a[i] * 2); score += a[i] * 2; i++; }
    else out.push(a[i]);
  }
  while (out.length < size) out.push(0);
  return out;
}
// 四个方向都换算成“往左推”：取出每一行的格子序号
function lineIndexes(dir, r) {
  var idx = [];
  for (var c = 0; c < size; c++) {
    if (dir == 'left') idx.push(r * size + c);
    else if (dir == 'right') idx.push(r * size + size - 1 - c);
    else if (dir == 'up') idx.push(c * size + r);
    else idx.push((size - 1 - c) * size + r);
  }
  return idx;
}
function canMove() {
  for (var i = 0; i < 16; i++) {
    if (!cells[i]) return true;
    if (i % 4 < 3 && cells[i] == cells[i + 1]) return true;
    if (i < 12 && cells[i] == cells[i + 4]) return true;
  }
  return false;
}
function move(dir) {
  if (over) return;
  var moved = false;
  for (var r = 0; r < size; r++) {
    var idx = lineIndexes(dir, r);
    var after = slide(idx.map(function (k) { return cells[k]; }));
    idx.forEach(function (k, j) { if (cells[k] != after[j]) moved = true; cells[k] = after[j]; });
  }
  if (!moved) return;
  addNumber();
  paint();
  if (cells.indexOf(2048) >= 0) document.getElementById('msg').textContent = '凑出 2048 了，太厉害了！';
  if (!canMove()) { over = true; document.getElementById('msg').textContent = '没有路可走了，游戏结束。'; }
}
function start() {
  cells = []; for (var i = 0; i < 16; i++) cells.push(0);
  score = 0; over = false;
  document.getElementById('msg').textContent = '';
  addNumber(); addNumber(); paint();
}
document.onkeydown = function (e) {
  var dir = { 37: 'left', 38: 'up', 39: 'right', 40: 'down' }[e.keyCode];
  if (!dir) return true;
  move(dir);
  return false;
};
var from = null;
grid.onmousedown = function (e) { from = { x: e.clientX, y: e.clientY }; return false; };
document.onmouseup = function (e) {
  if (!from) return;
  var dx = e.clientX - from.x, dy = e.clientY - from.y;
  from = null;
  if (Math.max(Math.abs(dx), Math.abs(dy)) < 20) return;
  if (Math.abs(dx) > Math.abs(dy)) move(dx > 0 ? 'right' : 'left');
  else move(dy > 0 ? 'down' : 'up');
};
document.getElementById('again').onclick = start;
start();
""")


@effect("娱乐", "扫雷.htm")
def _():
    return page("扫雷", r"""
body { font-family: 宋体, sans-serif; text-align: center; background: #ddd; }
#field { display: inline-grid; grid-template-columns: repeat(9, 28px); border: 3px inset #fff; background: #bbb; user-select: none; }
.c { width: 28px; height: 28px; line-height: 28px; box-sizing: border-box; border: 3px outset #fff; background: #c0c0c0;
  font: bold 15px sans-serif; cursor: pointer; }
.c.open { border: 1px solid #999; background: #e0e0e0; cursor: default; }
.c.boom { background: #f44336; }
""", r"""
<h3>扫雷　剩余地雷：<span id="left">10</span>　<button id="face">重新开始</button></h3>
<div id="field"></div>
<p id="msg">左键翻开格子，右键插上或拔掉小旗。</p>
""", r"""
// 第一下点开之后才埋雷，保证第一下不会踩雷；翻到空白格时自动翻开周围一片
var R = 9, C = 9, M = 10, cells, mined, opened, flagged, started, over;
var colours = ['', '#1976d2', '#388e3c', '#d32f2f', '#7b1fa2', '#795548', '#00838f', '#000', '#777'];
var field = document.getElementById('field');
function around(i) {
  var r = Math.floor(i / C), c = i % C, out = [];
  for (var dr = -1; dr <= 1; dr++) for (var dc = -1; dc <= 1; dc++) {
    var rr = r + dr, cc = c + dc;
    if ((dr || dc) && rr >= 0 && rr < R && cc >= 0 && cc < C) out.push(rr * C + cc);
  }
  return out;
}
function count(i) { return around(i).filter(function (k) { return mined[k]; }).length; }
function layMines(safe) {
  var placed = 0;
  while (placed < M) {
    var k = Math.floor(Math.random() * R * C);
    if (k == safe || mined[k] || around(safe).indexOf(k) >= 0) continue;
    mined[k] = true; placed++;
  }
}
function reveal(i) {
  var todo = [i];
  while (todo.length) {
    var k = todo.pop();
    if (opened[k] || flagged[k]) continue;
    opened[k] = true;
    var n = count(k), el = cells[k];
    el.className = 'c open';
    el.textContent = n || '';
    el.style.color = colours[n];
    if (!n) todo = todo.concat(around(k));
  }
}
function end(won) {
  over = true;
  for (var k = 0; k < R * C; k++) if (mined[k] && !flagged[k]) cells[k].textContent = '●';
  document.getElementById('msg').textContent = won ? '恭喜，地雷全部找到了！' : '踩到地雷了，再来一次吧。';
}
function open(i) {
  if (over || flagged[i] || opened[i]) return;
  if (!started) { layMines(i); started = true; }
  if (mined[i]) { cells[i].className = 'c open boom'; end(false); return; }
  reveal(i);
  if (opened.filter(Boolean).length == R * C - M) end(true);
}
function flag(i) {
  if (over || opened[i]) return;
  flagged[i] = !flagged[i];
  cells[i].textContent = flagged[i] ? '▲' : '';
  cells[i].style.color = '#d32f2f';
  document.getElementById('left').textContent = M - flagged.filter(Boolean).length;
}
function start() {
  field.innerHTML = '';
  cells = []; mined = []; opened = []; flagged = []; started = false; over = false;
  for (var i = 0; i < R * C; i++) {
    var el = document.createElement('div');
    el.className = 'c';
    el.index = i;
    el.onclick = function () { open(this.index); };
    el.oncontextmenu = function () { flag(this.index); return false; };
    field.appendChild(el);
    cells.push(el);
  }
  document.getElementById('left').textContent = M;
  document.getElementById('msg').textContent = '左键翻开格子，右键插上或拔掉小旗。';
}
document.getElementById('face').onclick = start;
start();
""")


@effect("娱乐", "幸运大转盘.htm")
def _():
    return page("幸运大转盘", r"""
body { font-family: 宋体, sans-serif; text-align: center; background: #fff3e0; }
#wrap { position: relative; width: 320px; height: 320px; margin: 10px auto; }
#pointer { position: absolute; left: 148px; top: -6px; width: 0; height: 0; border-left: 12px solid transparent;
  border-right: 12px solid transparent; border-top: 30px solid #c62828; z-index: 2; }
#go { font-size: 16px; padding: 6px 24px; }
#prize { font-size: 18px; color: #c62828; height: 26px; }
""", r"""
<h3>幸运大转盘</h3>
<div id="wrap"><div id="pointer"></div><canvas id="wheel" width="320" height="320"></canvas></div>
<button id="go">开始抽奖</button>
<p id="prize"></p>
""", r"""
// 先随机定下停在哪一格，再算出要转的总角度，转动时用缓动让它越转越慢
var prizes = ['一等奖', '谢谢参与', '二等奖', '再来一次', '三等奖', '谢谢参与', '幸运奖', '纪念品'];
var colours = ['#ef5350', '#ffca28', '#66bb6a', '#29b6f6', '#ab47bc', '#ffa726', '#26a69a', '#ec407a'];
var g = document.getElementById('wheel').getContext('2d');
var n = prizes.length, slice = Math.PI * 2 / n, angle = 0, spinning = false;
function draw() {
  g.clearRect(0, 0, 320, 320);
  g.save();
  g.translate(160, 160);
  g.rotate(angle);
  for (var i = 0; i < n; i++) {
    g.beginPath(); g.moveTo(0, 0); g.arc(0, 0, 150, i * slice, (i + 1) * slice); g.closePath();
    g.fillStyle = colours[i]; g.fill();
    g.strokeStyle = '#fff'; g.lineWidth = 2; g.stroke();
    g.save();
    g.rotate((i + 0.5) * slice);
    g.fillStyle = '#fff'; g.font = 'bold 16px sans-serif'; g.textAlign = 'right'; g.textBaseline = 'middle';
    g.fillText(prizes[i], 135, 0);
    g.restore();
  }
  g.beginPath(); g.arc(0, 0, 22, 0, Math.PI * 2); g.fillStyle = '#fff'; g.fill();
  g.restore();
}
document.getElementById('go').onclick = function () {
  if (spinning) return;
  spinning = true;
  document.getElementById('prize').textContent = '';
  var pick = Math.floor(Math.random() * n);
  // 指针在正上方（-90 度）：让第 pick 格的中间转到那里，再多转五圈
  var target = -Math.PI / 2 - (pick + 0.5) * slice;
  var from = angle % (Math.PI * 2);
  var to = target - Math.PI * 2 * 5;
  while (to > from - Math.PI * 2 * 5) to -= Math.PI * 2;
  var t0 = null, span = 4000;
  function step(now) {
    if (t0 === null) t0 = now;
    var p = Math.min(1, (now - t0) / span);
    angle = from + (to - from) * (1 - Math.pow(1 - p, 4));
    draw();
    if (p < 1) requestAnimationFrame(step);
    else { spinning = false; document.getElementById('prize').textContent = '恭喜你抽中：' + prizes[pick]; }
  }
  requestAnimationFrame(step);
};
draw();
""")


# ------------------------------------------------------------------ 其它

@effect("其它", "网页调色板.htm")
def _():
    return page("网页调色板", r"""
body { font-family: 宋体, sans-serif; padding: 30px; }
#swatch { width: 240px; height: 120px; border: 1px solid #999; border-radius: 6px; margin-bottom: 12px; }
label { display: block; margin: 6px 0; }
input[type=range] { width: 200px; vertical-align: middle; }
#code { font: bold 20px "Courier New", monospace; width: 110px; }
#history span { display: inline-block; width: 24px; height: 24px; margin: 2px; border: 1px solid #666; cursor: pointer; }
""", r"""
<div id="swatch"></div>
<label>红 <input type="range" id="r" min="0" max="255" value="51"> <span id="rv"></span></label>
<label>绿 <input type="range" id="g" min="0" max="255" value="153"> <span id="gv"></span></label>
<label>蓝 <input type="range" id="b" min="0" max="255" value="204"> <span id="bv"></span></label>
<p>网页颜色代码：<input id="code"> <button id="keep">记下这个颜色</button></p>
<p id="history">记下的颜色（单击可以取回）：</p>
""", r"""
// 三个滑块和颜色代码框互相跟随：拖滑块改代码，输入代码改滑块
var ids = ['r', 'g', 'b'];
function hex(n) { return (n < 16 ? '0' : '') + n.toString(16).toUpperCase(); }
function fromSliders() {
  var v = ids.map(function (k) { return parseInt(document.getElementById(k).value, 10); });
  ids.forEach(function (k, i) { document.getElementById(k + 'v').textContent = v[i]; });
  var code = '#' + hex(v[0]) + hex(v[1]) + hex(v[2]);
  document.getElementById('swatch').style.background = code;
  return code;
}
function setCode(code) {
  var m = /^#?([0-9a-f]{6})$/i.exec(code.trim());
  if (!m) return false;
  for (var i = 0; i < 3; i++) document.getElementById(ids[i]).value = parseInt(m[1].substr(i * 2, 2), 16);
  document.getElementById('code').value = fromSliders();
  return true;
}
ids.forEach(function (k) {
  document.getElementById(k).oninput = function () { document.getElementById('code').value = fromSliders(); };
});
document.getElementById('code').oninput = function () { setCode(this.value); };
document.getElementById('keep').onclick = function () {
  var code = fromSliders();
  var chip = document.createElement('span');
  chip.style.background = code;
  chip.title = code;
  chip.onclick = function () { setCode(this.title); };
  document.getElementById('history').appendChild(chip);
};
document.getElementById('code').value = fromSliders();
""")


@effect("其它", "密码强度检测.htm")
def _():
    return page("密码强度检测", r"""
body { font-family: 宋体, sans-serif; padding: 40px; }
#pw { width: 220px; font-size: 16px; padding: 4px; }
#meter { width: 230px; height: 8px; background: #eee; border-radius: 4px; margin: 8px 0; overflow: hidden; }
#fill { height: 100%; width: 0; transition: width 0.3s, background 0.3s; }
#word { font-weight: bold; }
ul { color: #777; font-size: 13px; padding-left: 20px; }
li.ok { color: #2e7d32; }
li.ok:before { content: '√ '; }
""", r"""
<h3>注册时设置密码</h3>
<input type="password" id="pw" placeholder="请输入密码"> <label><input type="checkbox" id="see">显示密码</label>
<div id="meter"><div id="fill"></div></div>
<div>密码强度：<span id="word">（未输入）</span></div>
<ul id="rules"></ul>
""", r"""
// 每满足一条规则加一分，按分数给出强弱；密码只在本页检查，不会发到任何地方
var rules = [
  ['至少 8 个字符', function (s) { return s.length >= 8; }],
  ['有小写字母', function (s) { return /[a-z]/.test(s); }],
  ['有大写字母', function (s) { return /[A-Z]/.test(s); }],
  ['有数字', function (s) { return /[0-9]/.test(s); }],
  ['有标点或其它符号', function (s) { return /[^a-zA-Z0-9]/.test(s); }]
];
var levels = [['太弱', '#e53935'], ['弱', '#fb8c00'], ['一般', '#fdd835'], ['强', '#7cb342'], ['很强', '#2e7d32']];
var list = document.getElementById('rules');
rules.forEach(function (r) { var li = document.createElement('li'); li.textContent = r[0]; list.appendChild(li); });
document.getElementById('pw').oninput = function () {
  var s = this.value, score = 0;
  rules.forEach(function (r, i) {
    var ok = r[1](s);
    list.children[i].className = ok ? 'ok' : '';
    if (ok) score++;
  });
  var fill = document.getElementById('fill'), word = document.getElementById('word');
  if (!s) { fill.style.width = 0; word.textContent = '（未输入）'; word.style.color = ''; return; }
  var lv = levels[Math.max(0, score - 1)];
  fill.style.width = (score * 20) + '%';
  fill.style.background = lv[1];
  word.textContent = lv[0];
  word.style.color = lv[1];
};
document.getElementById('see').onchange = function () {
  document.getElementById('pw').type = this.checked ? 'text' : 'password';
};
""")


@effect("其它", "表单即时验证.htm")
def _():
    return page("表单即时验证", r"""
body { font-family: 宋体, sans-serif; padding: 30px; }
form { width: 380px; }
.row { margin-bottom: 12px; }
.row label { display: inline-block; width: 70px; }
.row input { width: 200px; padding: 3px; border: 1px solid #aaa; }
.row input.bad { border-color: #e53935; background: #fff5f5; }
.row input.good { border-color: #43a047; }
.row .hint { display: block; margin-left: 74px; font-size: 12px; color: #e53935; height: 14px; }
#done { color: #2e7d32; }
""", r"""
<form id="f" novalidate>
<div class="row"><label>用户名</label><input name="user" placeholder="4 到 16 个字母、数字或下划线"><span class="hint"></span></div>
<div class="row"><label>电子邮件</label><input name="mail" placeholder="例如 name@example.com"><span class="hint"></span></div>
<div class="row"><label>手机号码</label><input name="phone" placeholder="11 位数字"><span class="hint"></span></div>
<div class="row"><label>年龄</label><input name="age" placeholder="1 到 120"><span class="hint"></span></div>
<button type="submit">提交</button> <button type="reset">重填</button>
</form>
<p id="done"></p>
""", r"""
// 离开输入框就检查这一项，提交时检查全部；有错就不提交
var checks = {
  user: function (v) { return /^\w{4,16}$/.test(v) ? '' : '用户名要 4 到 16 个字母、数字或下划线'; },
  mail: function (v) { return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(v) ? '' : '电子邮件的格式不对'; },
  phone: function (v) { return /^1\d{10}$/.test(v) ? '' : '手机号码是 1 开头的 11 位数字'; },
  age: function (v) { var n = Number(v); return v && n >= 1 && n <= 120 && n == Math.floor(n) ? '' : '年龄要在 1 到 120 之间'; }
};
var form = document.getElementById('f');
function check(input) {
  var msg = checks[input.name](input.value.trim());
  input.className = msg ? 'bad' : 'good';
  input.nextElementSibling.textContent = msg;
  return !msg;
}
Array.prototype.forEach.call(form.querySelectorAll('input'), function (input) {
  input.onblur = function () { if (this.value) check(this); };
  input.oninput = function () { if (this.className) check(this); };
});
form.onsubmit = function () {
  var all = true;
  Array.prototype.forEach.call(form.querySelectorAll('input'), function (input) { if (!check(input)) all = false; });
  document.getElementById('done').textContent = all ? '填写正确，可以提交了！（示例中不真的发送）' : '';
  return false;
};
form.onreset = function () {
  Array.prototype.forEach.call(form.querySelectorAll('input'), function (input) {
    input.className = '';
    input.nextElementSibling.textContent = '';
  });
  document.getElementById('done').textContent = '';
};
""")


@effect("其它", "留言字数统计.htm")
def _():
    return page("留言字数统计", r"""
body { font-family: 宋体, sans-serif; padding: 30px; }
textarea { width: 420px; height: 120px; font-size: 14px; }
#count { width: 420px; text-align: right; color: #666; font-size: 13px; }
#count.over { color: #e53935; font-weight: bold; }
#detail { color: #888; font-size: 12px; }
""", r"""
<h3>发表留言（最多 140 字）</h3>
<textarea id="box" placeholder="说点什么吧……"></textarea>
<div id="count">还可以输入 140 字</div>
<div id="detail"></div>
<button id="send" disabled>发表</button>
<div id="posted"></div>
""", r"""
// 汉字和英文字母各算一个字；同时分开统计汉字、字母、数字和其它字符
var limit = 140;
var box = document.getElementById('box');
box.oninput = function () {
  var s = box.value, n = Array.from(s).length;
  var han = (s.match(/[\u4e00-\u9fa5]/g) || []).length;
  var letters = (s.match(/[a-zA-Z]/g) || []).length;
  var digits = (s.match(/[0-9]/g) || []).length;
  var count = document.getElementById('count');
  count.textContent = n <= limit ? '还可以输入 ' + (limit - n) + ' 字' : '已经超出 ' + (n - limit) + ' 字';
  count.className = n > limit ? 'over' : '';
  document.getElementById('detail').textContent = '汉字 ' + han + '，字母 ' + letters + '，数字 ' + digits +
    '，其它 ' + (n - han - letters - digits);
  document.getElementById('send').disabled = n == 0 || n > limit;
};
document.getElementById('send').onclick = function () {
  var p = document.createElement('p');
  p.textContent = '你说：' + box.value;
  document.getElementById('posted').appendChild(p);
  box.value = '';
  box.oninput();
};
box.oninput();
""")


@effect("其它", "选项卡切换.htm")
def _():
    return page("选项卡切换", r"""
body { font-family: 宋体, sans-serif; padding: 30px; }
.tabs { width: 420px; }
.tabs ul { list-style: none; margin: 0; padding: 0; display: flex; border-bottom: 2px solid #0277bd; }
.tabs li { padding: 6px 16px; cursor: pointer; background: #e1f5fe; margin-right: 3px; border-radius: 4px 4px 0 0; }
.tabs li.on { background: #0277bd; color: #fff; }
.tabs .pane { display: none; padding: 14px; border: 1px solid #ddd; border-top: none; min-height: 80px; }
.tabs .pane.on { display: block; animation: appear 0.3s; }
@keyframes appear { from { opacity: 0; transform: translateY(6px); } to { opacity: 1; transform: none; } }
""", r"""
<p>鼠标单击标签切换（第二组是鼠标移上去就切换）：</p>
<div class="tabs" data-event="click"><ul><li>新闻</li><li>体育</li><li>娱乐</li></ul>
<div class="pane">今天的新闻：本站改版上线。</div><div class="pane">体育：篮球联赛今晚开赛。</div>
<div class="pane">娱乐：新电影本周上映。</div></div>
<br>
<div class="tabs" data-event="mouseover"><ul><li>公告</li><li>帮助</li></ul>
<div class="pane">公告：春节期间照常服务。</div><div class="pane">帮助：有问题请给站长留言。</div></div>
""", r"""
// 一段代码管所有选项卡：标签和内容按顺序一一对应，页面上放几组都行
Array.prototype.forEach.call(document.querySelectorAll('.tabs'), function (box) {
  var tabs = box.querySelectorAll('li'), panes = box.querySelectorAll('.pane');
  function select(k) {
    for (var i = 0; i < tabs.length; i++) {
      tabs[i].className = i == k ? 'on' : '';
      panes[i].className = 'pane' + (i == k ? ' on' : '');
    }
  }
  Array.prototype.forEach.call(tabs, function (tab, i) {
    tab.addEventListener(box.getAttribute('data-event'), function () { if (tab.className != 'on') select(i); });
  });
  select(0);
});
""")


@effect("其它", "星级评分.htm")
def _():
    return page("星级评分", r"""
body { font-family: 宋体, sans-serif; padding: 40px; }
.stars span { font-size: 34px; color: #ccc; cursor: pointer; transition: color 0.15s, transform 0.15s; }
.stars span.lit { color: #ffb300; }
.stars span:hover { transform: scale(1.2); }
.label { color: #e65100; margin-left: 10px; }
""", r"""
<h3>给这个网页特效打个分</h3>
<p><span class="stars" id="s1"></span><span class="label" id="l1">请打分</span></p>
<h3>给本站的速度打分</h3>
<p><span class="stars" id="s2"></span><span class="label" id="l2">请打分</span></p>
""", r"""
// 鼠标移过时先预览，单击后才定下来；移开后恢复成已经定下的分数
var words = ['很差', '较差', '还行', '推荐', '力荐'];
function stars(boxId, labelId) {
  var box = document.getElementById(boxId), label = document.getElementById(labelId), chosen = 0, items = [];
  function light(n) {
    for (var i = 0; i < 5; i++) items[i].className = i < n ? 'lit' : '';
    label.textContent = n ? n + ' 星 ' + words[n - 1] : '请打分';
  }
  for (var i = 0; i < 5; i++) {
    var s = document.createElement('span');
    s.textContent = '★';
    s.n = i + 1;
    s.onmouseover = function () { light(this.n); };
    s.onclick = function () { chosen = this.n; light(chosen); label.textContent += '（谢谢！）'; };
    box.appendChild(s);
    items.push(s);
  }
  box.onmouseleave = function () { light(chosen); if (chosen) label.textContent += '（谢谢！）'; };
}
stars('s1', 'l1');
stars('s2', 'l2');
""")


@effect("其它", "网页投票.htm")
def _():
    return page("网页投票", r"""
body { font-family: 宋体, sans-serif; padding: 30px; }
#poll { width: 360px; border: 1px solid #ccc; border-radius: 6px; padding: 14px 18px; }
.opt { margin: 10px 0; }
.bar { height: 14px; background: #eee; border-radius: 7px; overflow: hidden; margin-top: 3px; }
.bar div { height: 100%; width: 0; background: #26a69a; transition: width 0.8s; }
.num { float: right; color: #777; font-size: 12px; }
#result { display: none; }
""", r"""
<div id="poll"><h3>你最喜欢哪一类网页特效？</h3><form id="vote"></form><div id="result"></div></div>
""", r"""
// 票数记在浏览器本地；投过票就直接显示结果条
var options = ['文字特效', '图片特效', '鼠标特效', '小游戏'];
var votes = [12, 8, 5, 15], mine = -1;
try {
  var kept = JSON.parse(localStorage.getItem('pollVotes') || 'null');
  if (kept && kept.votes && kept.votes.length == options.length) { votes = kept.votes; mine = kept.mine; }
} catch (e) { }
var form = document.getElementById('vote');
options.forEach(function (o, i) {
  form.innerHTML += '<div class="opt"><label><input type="radio" name="o" value="' + i + '"> ' + o + '</label></div>';
});
form.innerHTML += '<button type="submit">投票</button> <a href="#" id="peek">看看结果</a>';
function showResult() {
  var total = votes.reduce(function (a, b) { return a + b; }, 0), html = '';
  options.forEach(function (o, i) {
    var pct = total ? Math.round(votes[i] * 100 / total) : 0;
    html += '<div class="opt">' + o + (i == mine ? '（你的选择）' : '') + '<span class="num">' + votes[i] + ' 票，' + pct +
      '%</span><div class="bar"><div data-w="' + pct + '"></div></div></div>';
  });
  html += '<p>共 ' + total + ' 人投票。</p>';
  var result = document.getElementById('result');
  result.innerHTML = html;
  form.style.display = 'none';
  result.style.display = 'block';
  setTimeout(function () {
    Array.prototype.forEach.call(result.querySelectorAll('[data-w]'), function (d) { d.style.width = d.getAttribute('data-w') + '%'; });
  }, 30);
}
form.onsubmit = function () {
  var picked = form.querySelector('input:checked');
  if (!picked) return false;
  mine = parseInt(picked.value, 10);
  votes[mine]++;
  try { localStorage.setItem('pollVotes', JSON.stringify({ votes: votes, mine: mine })); } catch (e) { }
  showResult();
  return false;
};
document.getElementById('peek').onclick = function () { showResult(); return false; };
if (mine >= 0) showResult();
""")


@effect("其它", "一键复制文字.htm")
def _():
    return page("一键复制文字", r"""
body { font-family: 宋体, sans-serif; padding: 30px; }
.snip { position: relative; width: 440px; background: #263238; color: #c3e88d; padding: 12px 14px; border-radius: 6px;
  font-family: "Courier New", monospace; font-size: 13px; white-space: pre-wrap; margin-bottom: 14px; }
.snip button { position: absolute; right: 6px; top: 6px; font-size: 12px; }
#state { color: #2e7d32; height: 20px; }
""", r"""
<p>网站上常见的“复制”按钮：单击就把框里的文字放进剪贴板，可以直接粘贴到别处。</p>
<div class="snip"><button>复制</button><span>欢迎光临我的个人主页！</span></div>
<div class="snip"><button>复制</button><span>&lt;marquee&gt;滚动的文字&lt;/marquee&gt;</span></div>
<p id="state"></p>
<textarea rows="3" cols="50" placeholder="在这里粘贴试试"></textarea>
""", r"""
// 新浏览器用剪贴板接口；接口不能用时退回到“选中再复制”的老办法
function say(t) { document.getElementById('state').textContent = t; }
function oldWay(text) {
  var box = document.createElement('textarea');
  box.value = text;
  box.style.position = 'fixed';
  box.style.left = '-1000px';
  document.body.appendChild(box);
  box.select();
  var ok = false;
  try { ok = document.execCommand('copy'); } catch (e) { }
  document.body.removeChild(box);
  say(ok ? '已经复制：' + text : '浏览器不允许复制，请手动选中文字后按 Ctrl+C。');
}
Array.prototype.forEach.call(document.querySelectorAll('.snip button'), function (b) {
  b.onclick = function () {
    var text = this.nextElementSibling.textContent;
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(text).then(function () { say('已经复制：' + text); }, function () { oldWay(text); });
    } else {
      oldWay(text);
    }
  };
});
""")

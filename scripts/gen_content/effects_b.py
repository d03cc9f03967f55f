"""Page effects of the library, part two: 链接, 时间, 页面, 窗口, 娱乐, 其它."""

from effects_a import effect, page


# ------------------------------------------------------------------ 链接

@effect("链接", "链接变色下划线.htm")
def _():
    return page("链接变色下划线", r"""
body { font-family: 宋体, sans-serif; font-size: 16px; padding: 40px; }
a.fx { position: relative; color: #2266aa; text-decoration: none; margin-right: 24px; transition: color 0.3s; }
a.fx:after { content: ''; position: absolute; left: 0; bottom: -3px; width: 0; height: 2px;
  background: #e4572e; transition: width 0.3s; }
a.fx:hover { color: #e4572e; }
a.fx:hover:after { width: 100%; }
""", r"""
<p>鼠标移上去，链接会变色，下划线从左向右画出来：</p>
<a class="fx" href="#">网站首页</a><a class="fx" href="#">特效大全</a><a class="fx" href="#">留言本</a>
""", "")


@effect("链接", "链接提示框.htm")
def _():
    return page("链接提示框", r"""
body { font-family: 宋体, sans-serif; font-size: 14px; padding: 40px; }
a { margin-right: 20px; color: #06c; }
#tip { position: absolute; display: none; background: #ffffe1; border: 1px solid #666; padding: 4px 8px;
  font-size: 12px; box-shadow: 2px 2px 4px rgba(0,0,0,0.3); max-width: 200px; }
""", r"""
<p>把鼠标停在链接上，会出现一个漂亮的提示框：</p>
<a href="#" data-tip="这里有上百个精选的网页特效，全部可以直接使用。">特效下载</a>
<a href="#" data-tip="把你的意见告诉我们。">意见反馈</a>
<div id="tip"></div>
""", r"""
var tip = document.getElementById('tip');
var links = document.querySelectorAll('a[data-tip]');
for (var i = 0; i < links.length; i++) {
  links[i].onmousemove = function (e) {
    tip.textContent = this.getAttribute('data-tip');
    tip.style.left = (e.pageX + 12) + 'px';
    tip.style.top = (e.pageY + 16) + 'px';
    tip.style.display = 'block';
  };
  links[i].onmouseout = function () { tip.style.display = 'none'; };
}
""")


@effect("链接", "跳动的链接.htm")
def _():
    return page("跳动的链接", r"""
body { font-family: 宋体, sans-serif; font-size: 16px; padding: 60px; }
a { display: inline-block; margin-right: 18px; color: #8e44ad; text-decoration: none; font-weight: bold; }
""", r"""
<p>鼠标经过时链接会跳一下：</p>
<a href="#">音乐</a><a href="#">电影</a><a href="#">游戏</a><a href="#">图片</a>
""", r"""
var links = document.getElementsByTagName('a');
for (var i = 0; i < links.length; i++) {
  links[i].onmouseover = function () {
    var el = this, t = 0;
    if (el.jumping) return;
    el.jumping = true;
    var timer = setInterval(function () {
      t++;
      el.style.transform = 'translateY(' + (-Math.sin(t / 10 * Math.PI) * 12).toFixed(1) + 'px)';
      if (t >= 10) { clearInterval(timer); el.style.transform = ''; el.jumping = false; }
    }, 25);
  };
}
""")


# ------------------------------------------------------------------ 时间

@effect("时间", "数字时钟.htm")
def _():
    return page("数字时钟", r"""
body { background: #222; text-align: center; font-family: 宋体, sans-serif; }
#clock { margin-top: 80px; font: bold 56px "Courier New", monospace; color: #0f0; text-shadow: 0 0 10px #0f0; }
#date { color: #9c9; font-size: 18px; }
""", r"""
<div id="clock"></div>
<div id="date"></div>
""", r"""
function two(n) { return (n < 10 ? '0' : '') + n; }
var week = ['日', '一', '二', '三', '四', '五', '六'];
function tick() {
  var d = new Date();
  document.getElementById('clock').textContent = two(d.getHours()) + ':' + two(d.getMinutes()) + ':' + two(d.getSeconds());
  document.getElementById('date').textContent = d.getFullYear() + '年' + (d.getMonth() + 1) + '月' + d.getDate() + '日 星期' + week[d.getDay()];
}
tick();
setInterval(tick, 1000);
""")


@effect("时间", "指针时钟.htm")
def _():
    return page("指针时钟", r"""
body { text-align: center; background: #eef2f5; font-family: 宋体, sans-serif; }
canvas { margin-top: 30px; }
""", r"""
<canvas id="c" width="240" height="240"></canvas>
""", r"""
var g = document.getElementById('c').getContext('2d');
function hand(angle, len, width, colour) {
  g.save();
  g.rotate(angle);
  g.strokeStyle = colour; g.lineWidth = width; g.lineCap = 'round';
  g.beginPath(); g.moveTo(0, 10); g.lineTo(0, -len); g.stroke();
  g.restore();
}
function draw() {
  var d = new Date();
  g.setTransform(1, 0, 0, 1, 0, 0);
  g.clearRect(0, 0, 240, 240);
  g.translate(120, 120);
  g.fillStyle = '#fff'; g.strokeStyle = '#345'; g.lineWidth = 6;
  g.beginPath(); g.arc(0, 0, 110, 0, Math.PI * 2); g.fill(); g.stroke();
  g.fillStyle = '#345'; g.font = '16px sans-serif'; g.textAlign = 'center'; g.textBaseline = 'middle';
  for (var i = 1; i <= 12; i++) {
    var a = i * Math.PI / 6;
    g.fillText(i, Math.sin(a) * 88, -Math.cos(a) * 88);
  }
  var s = d.getSeconds(), m = d.getMinutes() + s / 60, h = d.getHours() % 12 + m / 60;
  hand(h * Math.PI / 6, 55, 6, '#234');
  hand(m * Math.PI / 30, 80, 4, '#234');
  hand(s * Math.PI / 30, 92, 2, '#d33');
  g.fillStyle = '#d33'; g.beginPath(); g.arc(0, 0, 5, 0, Math.PI * 2); g.fill();
}
draw();
setInterval(draw, 1000);
""")


@effect("时间", "新年倒计时.htm")
def _():
    return page("新年倒计时", r"""
body { font-family: 宋体, sans-serif; text-align: center; background: #b71c1c; color: #ffeb3b; padding-top: 60px; }
#left { font-size: 30px; margin-top: 20px; }
#left b { font-size: 44px; color: #fff; margin: 0 4px; }
""", r"""
<h2>距离新年还有</h2>
<div id="left"></div>
""", r"""
function update() {
  var now = new Date();
  var target = new Date(now.getFullYear() + 1, 0, 1);
  var ms = target - now;
  var days = Math.floor(ms / 86400000);
  var hours = Math.floor(ms / 3600000) % 24;
  var minutes = Math.floor(ms / 60000) % 60;
  var seconds = Math.floor(ms / 1000) % 60;
  document.getElementById('left').innerHTML = '<b>' + days + '</b>天<b>' + hours + '</b>时<b>' +
    minutes + '</b>分<b>' + seconds + '</b>秒';
}
update();
setInterval(update, 1000);
""")


# ------------------------------------------------------------------ 页面

@effect("页面", "页面淡入效果.htm")
def _():
    return page("页面淡入效果", r"""
body { font-family: 宋体, sans-serif; padding: 40px; opacity: 0; transition: opacity 2s; background: #f0f7ff; }
""", r"""
<h2>页面慢慢显现</h2>
<p>打开网页时，整个页面从透明渐渐变得清晰。</p>
<p><button onclick="location.reload()">再看一次</button></p>
""", r"""
window.onload = function () {
  setTimeout(function () { document.body.style.opacity = 1; }, 100);
};
""")


@effect("页面", "返回顶部按钮.htm")
def _():
    return page("返回顶部按钮", r"""
body { font-family: 宋体, sans-serif; padding: 20px; }
.block { height: 300px; border-bottom: 1px dashed #ccc; padding-top: 20px; color: #999; }
#top { position: fixed; right: 20px; bottom: 20px; width: 48px; height: 48px; border-radius: 24px; background: #e67e22;
  color: #fff; text-align: center; line-height: 48px; cursor: pointer; display: none; }
""", r"""
<div id="content"></div>
<div id="top" title="回到顶部">顶部</div>
""", r"""
var content = document.getElementById('content');
for (var i = 1; i <= 8; i++) {
  var d = document.createElement('div');
  d.className = 'block';
  d.textContent = '第 ' + i + ' 段内容，向下滚动页面，右下角会出现“顶部”按钮。';
  content.appendChild(d);
}
var topButton = document.getElementById('top');
window.onscroll = function () { topButton.style.display = window.pageYOffset > 200 ? 'block' : 'none'; };
topButton.onclick = function () {
  var timer = setInterval(function () {
    var y = window.pageYOffset;
    if (y <= 0) { clearInterval(timer); return; }
    window.scrollTo(0, Math.floor(y * 0.8));
  }, 16);
};
""")


@effect("页面", "百叶窗开场.htm")
def _():
    return page("百叶窗开场", r"""
body { margin: 0; font-family: 宋体, sans-serif; }
#page { padding: 60px; text-align: center; background: linear-gradient(#fff, #cde); height: 300px; }
.slat { position: fixed; left: 0; width: 100%; background: #246; transition: transform 0.8s; transform-origin: top; }
""", r"""
<div id="page"><h1>欢迎来到我的主页</h1><p>页面打开时，百叶窗一片片地打开。</p>
<button onclick="closeBlinds()">再看一次</button></div>
""", r"""
var slats = [], n = 10;
for (var i = 0; i < n; i++) {
  var s = document.createElement('div');
  s.className = 'slat';
  s.style.top = (i * 100 / n) + '%';
  s.style.height = (100 / n + 0.5) + '%';
  document.body.appendChild(s);
  slats.push(s);
}
function openBlinds() {
  for (var i = 0; i < n; i++) {
    (function (s, k) { setTimeout(function () { s.style.transform = 'scaleY(0)'; }, k * 80); })(slats[i], i);
  }
}
function closeBlinds() {
  for (var i = 0; i < n; i++) slats[i].style.transform = 'scaleY(1)';
  setTimeout(openBlinds, 900);
}
setTimeout(openBlinds, 400);
""")


# ------------------------------------------------------------------ 窗口

@effect("窗口", "弹出小窗口.htm")
def _():
    return page("弹出小窗口", r"""
body { font-family: 宋体, sans-serif; padding: 40px; }
""", r"""
<p>单击按钮，弹出一个指定大小、居中显示的小窗口：</p>
<button id="open">打开小窗口</button>
""", r"""
// 小窗口的内容由脚本直接写入，不需要另外的网页文件
document.getElementById('open').onclick = function () {
  var w = 300, h = 200;
  var left = (screen.width - w) / 2, top = (screen.height - h) / 2;
  var win = window.open('', 'small', 'width=' + w + ',height=' + h + ',left=' + left + ',top=' + top);
  if (!win) { alert('小窗口被浏览器拦截了。'); return; }
  win.document.write('<html><head><title>小窗口</title></head><body style="background:#ffd;font-family:宋体">' +
    '<h3>你好！</h3><p>这是一个弹出的小窗口。</p><button onclick="window.close()">关闭</button></body></html>');
  win.document.close();
};
""")


@effect("窗口", "漂浮广告窗.htm")
def _():
    return page("漂浮广告窗", r"""
html, body { margin: 0; height: 100%; font-family: 宋体, sans-serif; }
#ad { position: fixed; width: 150px; height: 90px; background: #ffefc0; border: 2px solid #e08a00; text-align: center;
  font-size: 14px; box-shadow: 2px 2px 6px rgba(0,0,0,0.3); }
#ad span { position: absolute; right: 4px; top: 0; cursor: pointer; color: #a00; }
""", r"""
<p style="padding:20px">小窗口在页面里飘来飘去，碰到边缘就弹回；鼠标停在上面时它会停下。</p>
<div id="ad"><span id="x" title="关闭">×</span><p>欢迎光临<br>本站特效全部免费！</p></div>
""", r"""
var ad = document.getElementById('ad');
var x = 10, y = 60, dx = 2, dy = 1.5, resting = false;
ad.onmouseover = function () { resting = true; };
ad.onmouseout = function () { resting = false; };
document.getElementById('x').onclick = function () { ad.style.display = 'none'; };
setInterval(function () {
  if (resting) return;
  var maxX = window.innerWidth - ad.offsetWidth, maxY = window.innerHeight - ad.offsetHeight;
  x += dx; y += dy;
  if (x <= 0 || x >= maxX) { dx = -dx; x = Math.max(0, Math.min(x, maxX)); }
  if (y <= 0 || y >= maxY) { dy = -dy; y = Math.max(0, Math.min(y, maxY)); }
  ad.style.left = x + 'px';
  ad.style.top = y + 'px';
}, 20);
""")


@effect("窗口", "网页对话框.htm")
def _():
    return page("网页对话框", r"""
body { font-family: 宋体, sans-serif; padding: 40px; }
#mask { display: none; position: fixed; left: 0; top: 0; right: 0; bottom: 0; background: rgba(0,0,0,0.4); }
#dlg { position: absolute; left: 50%; top: 30%; width: 280px; margin-left: -140px; background: #fff;
  border-radius: 6px; box-shadow: 0 4px 16px rgba(0,0,0,0.4); overflow: hidden; }
#dlg h4 { margin: 0; padding: 8px 12px; background: #3a6ea5; color: #fff; cursor: move; }
#dlg p { padding: 0 12px; }
#dlg .btns { text-align: right; padding: 8px 12px; background: #f2f2f2; }
""", r"""
<button id="show">打开对话框</button>
<p id="answer"></p>
<div id="mask"><div id="dlg"><h4 id="bar">提示</h4><p>你喜欢这个网页特效吗？</p>
  <div class="btns"><button id="yes">喜欢</button> <button id="no">一般</button></div></div></div>
""", r"""
// 页面内的对话框：打开时罩住页面，标题栏可以拖动
var mask = document.getElementById('mask'), dlg = document.getElementById('dlg');
function closeDialog(text) { mask.style.display = 'none'; document.getElementById('answer').textContent = '你的回答：' + text; }
document.getElementById('show').onclick = function () { mask.style.display = 'block'; };
document.getElementById('yes').onclick = function () { closeDialog('喜欢'); };
document.getElementById('no').onclick = function () { closeDialog('一般'); };
var drag = null;
document.getElementById('bar').onmousedown = function (e) {
  drag = { x: e.clientX - dlg.offsetLeft, y: e.clientY - dlg.offsetTop };
  return false;
};
document.onmousemove = function (e) {
  if (!drag) return;
  dlg.style.left = (e.clientX - drag.x) + 'px';
  dlg.style.top = (e.clientY - drag.y) + 'px';
  dlg.style.marginLeft = '0';
};
document.onmouseup = function () { drag = null; };
""")


# ------------------------------------------------------------------ 娱乐

@effect("娱乐", "猜数字游戏.htm")
def _():
    return page("猜数字游戏", r"""
body { font-family: 宋体, sans-serif; padding: 40px; background: #f5f0e6; }
#msg { color: #c0392b; font-weight: bold; }
""", r"""
<h3>猜数字（1 到 100）</h3>
<input id="guess" size="6"> <button id="go">猜！</button> <button id="again">重新开始</button>
<p id="msg">我想好了一个数，你来猜吧。</p>
<p id="count"></p>
""", r"""
var secret, tries;
function start() {
  secret = Math.floor(Math.random() * 100) + 1;
  tries = 0;
  document.getElementById('msg').textContent = '我想好了一个数，你来猜吧。';
  document.getElementById('count').textContent = '';
}
document.getElementById('go').onclick = function () {
  var v = parseInt(document.getElementById('guess').value, 10);
  var msg = document.getElementById('msg');
  if (isNaN(v)) { msg.textContent = '请输入一个数字。'; return; }
  tries++;
  if (v > secret) msg.textContent = v + ' 太大了！';
  else if (v < secret) msg.textContent = v + ' 太小了！';
  else msg.textContent = '恭喜你猜对了，就是 ' + secret + '！';
  document.getElementById('count').textContent = '已经猜了 ' + tries + ' 次。';
};
document.getElementById('again').onclick = start;
start();
""")


@effect("娱乐", "打地鼠.htm")
def _():
    return page("打地鼠", r"""
body { font-family: 宋体, sans-serif; text-align: center; background: #7cb342; }
#field { width: 300px; margin: 10px auto; }
.hole { display: inline-block; width: 90px; height: 90px; margin: 4px; border-radius: 45px; background: #5d4037;
  position: relative; overflow: hidden; cursor: pointer; }
.mole { position: absolute; left: 15px; top: 90px; width: 60px; height: 60px; border-radius: 30px; background: #a1887f;
  transition: top 0.15s; }
.up .mole { top: 20px; }
""", r"""
<h3>打地鼠　得分：<span id="score">0</span>　剩余：<span id="time">30</span>秒</h3>
<div id="field"></div>
<button id="start">开始游戏</button>
""", r"""
var field = document.getElementById('field'), holes = [], score = 0, timer = null, left = 0;
for (var i = 0; i < 9; i++) {
  var h = document.createElement('div');
  h.className = 'hole';
  h.innerHTML = '<div class="mole"></div>';
  h.onclick = function () {
    if (this.className.indexOf('up') >= 0) {
      this.className = 'hole';
      score++;
      document.getElementById('score').textContent = score;
    }
  };
  field.appendChild(h);
  holes.push(h);
}
function pop() {
  var h = holes[Math.floor(Math.random() * holes.length)];
  h.className = 'hole up';
  setTimeout(function () { h.className = 'hole'; }, 700);
}
document.getElementById('start').onclick = function () {
  if (timer) return;
  score = 0; left = 30;
  document.getElementById('score').textContent = 0;
  timer = setInterval(function () {
    pop();
    if (Math.random() < 0.5) pop();
    left--;
    document.getElementById('time').textContent = left;
    if (left <= 0) { clearInterval(timer); timer = null; alert('时间到！你的得分是 ' + score); }
  }, 1000);
};
""")


@effect("娱乐", "贪吃蛇.htm")
def _():
    return page("贪吃蛇", r"""
body { font-family: 宋体, sans-serif; text-align: center; background: #263238; color: #eee; }
canvas { background: #000; border: 2px solid #8bc34a; }
""", r"""
<h3>贪吃蛇　得分：<span id="score">0</span></h3>
<canvas id="c" width="300" height="300"></canvas>
<p>用方向键控制，按空格键重新开始。</p>
""", r"""
var g = document.getElementById('c').getContext('2d');
var N = 20, size = 15, snake, dir, food, score, alive;
function reset() {
  snake = [{ x: 10, y: 10 }, { x: 9, y: 10 }, { x: 8, y: 10 }];
  dir = { x: 1, y: 0 }; score = 0; alive = true;
  document.getElementById('score').textContent = 0;
  placeFood();
}
function placeFood() {
  do {
    food = { x: Math.floor(Math.random() * N), y: Math.floor(Math.random() * N) };
  } while (snake.some(function (p) { return p.x == food.x && p.y == food.y; }));
}
document.onkeydown = function (e) {
  var k = e.keyCode;
  if (k == 37 && dir.x != 1) dir = { x: -1, y: 0 };
  else if (k == 38 && dir.y != 1) dir = { x: 0, y: -1 };
  else if (k == 39 && dir.x != -1) dir = { x: 1, y: 0 };
  else if (k == 40 && dir.y != -1) dir = { x: 0, y: 1 };
  else if (k == 32) reset();
  else return true;
  return false;
};
function step() {
  if (!alive) return;
  var head = { x: snake[0].x + dir.x, y: snake[0].y + dir.y };
  if (head.x < 0 || head.y < 0 || head.x >= N || head.y >= N ||
      snake.some(function (p) { return p.x == head.x && p.y == head.y; })) {
    alive = false;
  } else {
    snake.unshift(head);
    if (head.x == food.x && head.y == food.y) {
      score += 10;
      document.getElementById('score').textContent = score;
      placeFood();
    } else {
      snake.pop();
    }
  }
  g.fillStyle = '#000'; g.fillRect(0, 0, 300, 300);
  g.fillStyle = '#f44336'; g.fillRect(food.x * size, food.y * size, size - 1, size - 1);
  g.fillStyle = '#8bc34a';
  snake.forEach(function (p) { g.fillRect(p.x * size, p.y * size, size - 1, size - 1); });
  if (!alive) {
    g.fillStyle = '#fff'; g.font = '20px sans-serif'; g.textAlign = 'center';
    g.fillText('游戏结束，按空格重来', 150, 150);
  }
}
reset();
setInterval(step, 150);
""")


# ------------------------------------------------------------------ 其它

@effect("其它", "简易计算器.htm")
def _():
    return page("简易计算器", r"""
body { font-family: 宋体, sans-serif; padding: 30px; }
#calc { width: 200px; background: #ddd; padding: 8px; border-radius: 6px; }
#screen { width: 100%; box-sizing: border-box; font-size: 20px; text-align: right; margin-bottom: 6px; }
#calc button { width: 44px; height: 36px; margin: 2px; font-size: 16px; }
""", r"""
<div id="calc"><input id="screen" readonly value="0"><div id="keys"></div></div>
""", r"""
// 只认数字和四则运算，自己算，不把输入交给 eval
var keys = ['7', '8', '9', '/', '4', '5', '6', '*', '1', '2', '3', '-', '0', 'C', '=', '+'];
var display = document.getElementById('screen');
var cur = '0', acc = null, op = null, fresh = true;
function apply(a, b, o) {
  if (o == '+') return a + b;
  if (o == '-') return a - b;
  if (o == '*') return a * b;
  if (o == '/') return b == 0 ? NaN : a / b;
  return b;
}
function press(k) {
  if (/[0-9]/.test(k)) {
    cur = (fresh || cur == '0') ? k : cur + k;
    fresh = false;
  } else if (k == 'C') {
    cur = '0'; acc = null; op = null; fresh = true;
  } else {
    var v = parseFloat(cur);
    if (op === null) acc = v;
    else if (!fresh) acc = apply(acc, v, op);
    cur = isNaN(acc) ? '错误' : String(Math.round(acc * 1e10) / 1e10);
    op = (k == '=') ? null : k;
    fresh = true;
    if (isNaN(acc)) { acc = null; op = null; cur = '错误'; }
  }
  display.value = cur;
}
keys.forEach(function (k) {
  var b = document.createElement('button');
  b.textContent = k;
  b.onclick = function () { press(k); };
  document.getElementById('keys').appendChild(b);
});
""")


@effect("其它", "网页访问计数.htm")
def _():
    return page("网页访问计数", r"""
body { font-family: 宋体, sans-serif; padding: 40px; }
#n { font: bold 28px "Courier New", monospace; background: #000; color: #ff0; padding: 2px 8px; letter-spacing: 4px; }
""", r"""
<p>你是第 <span id="n"></span> 次打开这个网页。</p>
<button onclick="localStorage.removeItem('visits'); location.reload();">清零</button>
""", r"""
// 次数记在浏览器本地，每台电脑各自计数
var n = 1;
try {
  n = (parseInt(localStorage.getItem('visits'), 10) || 0) + 1;
  localStorage.setItem('visits', n);
} catch (e) { }
var s = String(n);
while (s.length < 6) s = '0' + s;
document.getElementById('n').textContent = s;
""")


@effect("其它", "每日一句.htm")
def _():
    return page("每日一句", r"""
body { font-family: 宋体, sans-serif; padding: 40px; background: #fafafa; }
#box { border-left: 5px solid #009688; padding: 10px 16px; background: #fff; font-size: 18px; max-width: 420px; }
#who { color: #888; font-size: 13px; text-align: right; }
""", r"""
<div id="box"><div id="say"></div><div id="who"></div></div>
<p><button id="next">换一句</button></p>
""", r"""
var words = [
  ['学而时习之，不亦说乎？', '《论语》'],
  ['千里之行，始于足下。', '《老子》'],
  ['业精于勤，荒于嬉。', '韩愈'],
  ['不积跬步，无以至千里。', '《荀子》'],
  ['海内存知己，天涯若比邻。', '王勃']
];
var k = new Date().getDate() % words.length;
function show() {
  document.getElementById('say').textContent = words[k][0];
  document.getElementById('who').textContent = '—— ' + words[k][1];
}
document.getElementById('next').onclick = function () { k = (k + 1) % words.length; show(); };
show();
""")

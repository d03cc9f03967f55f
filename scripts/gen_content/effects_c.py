"""Page effects of the library, part three: more of 4.0, 1.0, 菜单, 图片, 文字, 鼠标."""

from effects_a import PIC_JS, effect, page


# ------------------------------------------------------------------ 4.0

@effect("4.0", "粒子连线网络.htm")
def _():
    return page("粒子连线网络", r"""
html, body { margin: 0; height: 100%; overflow: hidden; background: #0b1a2a; }
canvas { display: block; }
#title { position: absolute; left: 0; right: 0; top: 40%; text-align: center; color: #cde;
  font: bold 30px 宋体, sans-serif; letter-spacing: 8px; pointer-events: none; }
""", r"""
<canvas id="net"></canvas>
<div id="title">科技感背景</div>
""", r"""
// 点在画布上缓缓漂移，彼此靠近时连一条线，离鼠标近的点会被吸过去
var cv = document.getElementById('net');
var g = cv.getContext('2d');
var pts = [], mouse = { x: -999, y: -999 };
function resize() { cv.width = window.innerWidth; cv.height = window.innerHeight; }
window.addEventListener('resize', resize);
resize();
for (var i = 0; i < 90; i++) {
  pts.push({ x: Math.random() * cv.width, y: Math.random() * cv.height,
             vx: (Math.random() - 0.5) * 0.8, vy: (Math.random() - 0.5) * 0.8 });
}
cv.addEventListener('mousemove', function (e) { mouse.x = e.clientX; mouse.y = e.clientY; });
cv.addEventListener('mouseleave', function () { mouse.x = mouse.y = -999; });
function frame() {
  g.clearRect(0, 0, cv.width, cv.height);
  for (var i = 0; i < pts.length; i++) {
    var p = pts[i];
    var dx = mouse.x - p.x, dy = mouse.y - p.y, d = Math.sqrt(dx * dx + dy * dy);
    if (d < 150 && d > 1) { p.x += dx / d * 0.6; p.y += dy / d * 0.6; }
    p.x += p.vx; p.y += p.vy;
    if (p.x < 0 || p.x > cv.width) p.vx = -p.vx;
    if (p.y < 0 || p.y > cv.height) p.vy = -p.vy;
    g.fillStyle = '#7fd4ff';
    g.beginPath(); g.arc(p.x, p.y, 2, 0, Math.PI * 2); g.fill();
    for (var j = i + 1; j < pts.length; j++) {
      var q = pts[j], ex = p.x - q.x, ey = p.y - q.y, e = Math.sqrt(ex * ex + ey * ey);
      if (e < 110) {
        g.strokeStyle = 'rgba(127,212,255,' + (1 - e / 110).toFixed(2) + ')';
        g.beginPath(); g.moveTo(p.x, p.y); g.lineTo(q.x, q.y); g.stroke();
      }
    }
  }
  requestAnimationFrame(frame);
}
frame();
""")


@effect("4.0", "三维翻转卡片.htm")
def _():
    return page("三维翻转卡片", r"""
body { background: #f0ece2; font-family: 宋体, sans-serif; text-align: center; padding-top: 50px; }
.card { display: inline-block; width: 180px; height: 240px; margin: 14px; perspective: 800px; cursor: pointer; }
.inner { position: relative; width: 100%; height: 100%; transition: transform 0.8s; transform-style: preserve-3d; }
.card:hover .inner, .card.flipped .inner { transform: rotateY(180deg); }
.face { position: absolute; inset: 0; backface-visibility: hidden; border-radius: 12px;
  display: flex; align-items: center; justify-content: center; flex-direction: column;
  box-shadow: 0 6px 18px rgba(0,0,0,0.2); font-size: 22px; }
.front { color: #fff; }
.back { background: #fff; color: #444; transform: rotateY(180deg); font-size: 14px; padding: 16px; box-sizing: border-box; }
.c1 .front { background: linear-gradient(135deg, #f7797d, #c471ed); }
.c2 .front { background: linear-gradient(135deg, #12c2e9, #3a7bd5); }
.c3 .front { background: linear-gradient(135deg, #f8b500, #fceabb); color: #553; }
""", r"""
<!-- 鼠标移上去（或单击）卡片就翻到背面 -->
<div class="card c1"><div class="inner"><div class="face front">春风</div>
  <div class="face back">春风又绿江南岸，明月何时照我还。</div></div></div>
<div class="card c2"><div class="inner"><div class="face front">夏雨</div>
  <div class="face back">接天莲叶无穷碧，映日荷花别样红。</div></div></div>
<div class="card c3"><div class="inner"><div class="face front">秋月</div>
  <div class="face back">露从今夜白，月是故乡明。</div></div></div>
""", r"""
// 触摸屏没有悬停，单击也能翻面
var cards = document.querySelectorAll('.card');
for (var i = 0; i < cards.length; i++) {
  cards[i].addEventListener('click', function () { this.classList.toggle('flipped'); });
}
""")


@effect("4.0", "霓虹灯文字.htm")
def _():
    return page("霓虹灯文字", r"""
body { margin: 0; height: 100vh; background: #08000f; display: flex; align-items: center; justify-content: center;
  flex-direction: column; font-family: 宋体, sans-serif; }
.neon { font-size: 64px; font-weight: bold; color: #fff; letter-spacing: 10px;
  text-shadow: 0 0 5px #fff, 0 0 12px #ff2fd0, 0 0 24px #ff2fd0, 0 0 48px #ff2fd0, 0 0 80px #b400ff;
  animation: flicker 3s infinite; }
.sub { margin-top: 30px; font-size: 26px; color: #bff; letter-spacing: 6px;
  text-shadow: 0 0 6px #0ff, 0 0 18px #0ff, 0 0 36px #08f; animation: breathe 2.4s ease-in-out infinite alternate; }
/* 灯管偶尔闪一下，像接触不良的招牌 */
@keyframes flicker {
  0%, 18%, 22%, 25%, 53%, 57%, 100% { opacity: 1; }
  20%, 24%, 55% { opacity: 0.35; text-shadow: none; }
}
@keyframes breathe { from { opacity: 0.55; } to { opacity: 1; } }
""", r"""
<div class="neon">深夜食堂</div>
<div class="sub">营业中 欢迎光临</div>
""", "")


@effect("4.0", "数字雨.htm")
def _():
    return page("数字雨", r"""
html, body { margin: 0; height: 100%; background: #000; overflow: hidden; }
canvas { display: block; }
""", r"""
<canvas id="rain"></canvas>
""", r"""
// 每一列落下一串字符，画布每帧盖一层半透明黑色，留下渐隐的尾巴
var cv = document.getElementById('rain');
var g = cv.getContext('2d');
var chars = '0123456789ABCDEF网页特效代码编程';
var size = 16, drops = [];
function resize() {
  cv.width = window.innerWidth; cv.height = window.innerHeight;
  drops = [];
  for (var i = 0; i < Math.ceil(cv.width / size); i++) drops.push(Math.random() * -50);
}
window.addEventListener('resize', resize);
resize();
var last = 0;
function frame(t) {
  if (t - last > 50) {
    last = t;
    g.fillStyle = 'rgba(0,0,0,0.08)';
    g.fillRect(0, 0, cv.width, cv.height);
    g.font = size + 'px monospace';
    for (var i = 0; i < drops.length; i++) {
      var ch = chars.charAt(Math.floor(Math.random() * chars.length));
      g.fillStyle = Math.random() < 0.05 ? '#cfc' : '#0f6';
      g.fillText(ch, i * size, drops[i] * size);
      if (drops[i] * size > cv.height && Math.random() > 0.975) drops[i] = 0;
      drops[i]++;
    }
  }
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
""")


@effect("4.0", "三维旋转相册.htm")
def _():
    return page("三维旋转相册", r"""
body { margin: 0; background: radial-gradient(#334, #000); height: 100vh; overflow: hidden; font-family: 宋体, sans-serif; }
#stage { position: absolute; left: 50%; top: 45%; perspective: 1000px; }
#ring { position: relative; transform-style: preserve-3d; animation: spin 16s linear infinite; }
#ring:hover { animation-play-state: paused; }
#ring img { position: absolute; left: -80px; top: -50px; width: 160px; height: 100px; border: 2px solid #fff;
  box-shadow: 0 0 12px rgba(255,255,255,0.5); -webkit-box-reflect: below 6px linear-gradient(transparent 60%, rgba(255,255,255,0.3)); }
@keyframes spin { from { transform: rotateX(-10deg) rotateY(0deg); } to { transform: rotateX(-10deg) rotateY(360deg); } }
p { position: absolute; bottom: 20px; width: 100%; text-align: center; color: #aab; }
""", r"""
<div id="stage"><div id="ring"></div></div>
<p>八张照片围成一圈转动，鼠标停在照片上就暂停</p>
""", PIC_JS + r"""
var ring = document.getElementById('ring');
var hues = ['#ff6b6b', '#feca57', '#48dbfb', '#1dd1a1', '#5f27cd', '#ff9ff3', '#54a0ff', '#00d2d3'];
for (var i = 0; i < hues.length; i++) {
  var img = new Image();
  img.src = makePicture(hues[i], '#222', '照片' + (i + 1));
  // 每张照片转过 45 度，再沿自己的朝向推出去，就排成了一个圆环
  img.style.transform = 'rotateY(' + (i * 45) + 'deg) translateZ(260px)';
  ring.appendChild(img);
}
""")


@effect("4.0", "加载动画合集.htm")
def _():
    return page("加载动画合集", r"""
body { background: #2d3436; font-family: 宋体, sans-serif; color: #dfe6e9; text-align: center; }
.grid { display: flex; flex-wrap: wrap; justify-content: center; margin-top: 40px; }
.cell { width: 150px; height: 130px; margin: 10px; background: #353b48; border-radius: 8px;
  display: flex; flex-direction: column; align-items: center; justify-content: center; font-size: 12px; }
.cell > div { margin-bottom: 14px; }
.ring { width: 40px; height: 40px; border: 4px solid #555; border-top-color: #00cec9; border-radius: 50%;
  animation: turn 0.9s linear infinite; }
.dots span { display: inline-block; width: 10px; height: 10px; margin: 0 3px; border-radius: 50%; background: #fdcb6e;
  animation: hop 1.2s ease-in-out infinite; }
.dots span:nth-child(2) { animation-delay: 0.15s; }
.dots span:nth-child(3) { animation-delay: 0.3s; }
.bars span { display: inline-block; width: 6px; height: 36px; margin: 0 2px; background: #e17055;
  animation: stretch 1s ease-in-out infinite; }
.bars span:nth-child(2) { animation-delay: -0.8s; }
.bars span:nth-child(3) { animation-delay: -0.6s; }
.bars span:nth-child(4) { animation-delay: -0.4s; }
.pulse { width: 40px; height: 40px; border-radius: 50%; background: #a29bfe; animation: pulse 1.2s ease-out infinite; }
.square { width: 34px; height: 34px; background: #55efc4; animation: flip 1.4s ease-in-out infinite; }
.bar { width: 110px; height: 8px; background: #555; border-radius: 4px; overflow: hidden; }
.bar i { display: block; width: 40%; height: 100%; background: #74b9ff; animation: slide 1.3s ease-in-out infinite; }
@keyframes turn { to { transform: rotate(360deg); } }
@keyframes hop { 0%, 80%, 100% { transform: scale(0.4); opacity: 0.4; } 40% { transform: scale(1); opacity: 1; } }
@keyframes stretch { 0%, 40%, 100% { transform: scaleY(0.3); } 20% { transform: scaleY(1); } }
@keyframes pulse { from { transform: scale(0.2); opacity: 1; } to { transform: scale(1.2); opacity: 0; } }
@keyframes flip { 0% { transform: perspective(120px) rotateX(0) rotateY(0); }
  50% { transform: perspective(120px) rotateX(-180deg) rotateY(0); }
  100% { transform: perspective(120px) rotateX(-180deg) rotateY(-180deg); } }
@keyframes slide { from { transform: translateX(-100%); } to { transform: translateX(260%); } }
""", r"""
<h2>六种纯 CSS 加载动画</h2>
<!-- 不用一张图片，全靠 @keyframes 动起来，挑一个复制到你的网页里 -->
<div class="grid">
  <div class="cell"><div class="ring"></div>旋转圆环</div>
  <div class="cell"><div class="dots"><span></span><span></span><span></span></div>跳动圆点</div>
  <div class="cell"><div class="bars"><span></span><span></span><span></span><span></span></div>音量条</div>
  <div class="cell"><div class="pulse"></div>扩散波纹</div>
  <div class="cell"><div class="square"></div>翻转方块</div>
  <div class="cell"><div class="bar"><i></i></div>进度滑块</div>
</div>
""", "")


@effect("4.0", "极光渐变背景.htm")
def _():
    return page("极光渐变背景", r"""
body { margin: 0; height: 100vh; font-family: 宋体, sans-serif; display: flex; align-items: center; justify-content: center;
  background: linear-gradient(-45deg, #ee7752, #e73c7e, #23a6d5, #23d5ab); background-size: 400% 400%;
  animation: flow 12s ease infinite; }
@keyframes flow { 0% { background-position: 0% 50%; } 50% { background-position: 100% 50%; } 100% { background-position: 0% 50%; } }
/* 毛玻璃卡片：背后的颜色透过来，又被模糊掉 */
.glass { width: 320px; padding: 30px; border-radius: 16px; color: #fff; text-align: center;
  background: rgba(255,255,255,0.18); border: 1px solid rgba(255,255,255,0.4);
  backdrop-filter: blur(12px); -webkit-backdrop-filter: blur(12px); box-shadow: 0 8px 32px rgba(0,0,0,0.2); }
.glass h1 { margin: 0 0 10px; font-size: 30px; letter-spacing: 4px; }
.glass button { margin-top: 16px; padding: 8px 24px; border: none; border-radius: 20px; background: #fff; color: #e73c7e;
  font-size: 15px; cursor: pointer; transition: transform 0.2s; }
.glass button:hover { transform: scale(1.08); }
""", r"""
<div class="glass">
  <h1>我的小站</h1>
  <div>背景的颜色像极光一样缓缓流动</div>
  <button id="go">换一组颜色</button>
</div>
""", r"""
var sets = [['#ee7752', '#e73c7e', '#23a6d5', '#23d5ab'], ['#0f2027', '#203a43', '#2c5364', '#6dd5ed'],
            ['#f7971e', '#ffd200', '#21d4fd', '#b721ff']];
var k = 0;
document.getElementById('go').onclick = function () {
  k = (k + 1) % sets.length;
  document.body.style.backgroundImage = 'linear-gradient(-45deg, ' + sets[k].join(', ') + ')';
};
""")


@effect("4.0", "水波涟漪.htm")
def _():
    return page("水波涟漪", r"""
html, body { margin: 0; height: 100%; overflow: hidden; background: #03324b; }
canvas { display: block; }
#tip { position: absolute; top: 12px; width: 100%; text-align: center; color: #9cd; font: 14px 宋体, sans-serif; pointer-events: none; }
""", r"""
<canvas id="pool"></canvas>
<div id="tip">在水面上单击或划过，激起一圈圈涟漪</div>
""", r"""
// 每个涟漪是一个不断扩大、渐渐变淡的圆环，几个同心圆错开一点就有了水波的层次
var cv = document.getElementById('pool');
var g = cv.getContext('2d');
var waves = [], lastDrop = 0;
function resize() { cv.width = window.innerWidth; cv.height = window.innerHeight; }
window.addEventListener('resize', resize);
resize();
function drop(x, y, strength) { waves.push({ x: x, y: y, r: 0, a: strength }); }
cv.addEventListener('click', function (e) { drop(e.clientX, e.clientY, 1); });
cv.addEventListener('mousemove', function (e) {
  var now = Date.now();
  if (now - lastDrop > 120) { lastDrop = now; drop(e.clientX, e.clientY, 0.5); }
});
setInterval(function () { drop(Math.random() * cv.width, Math.random() * cv.height, 0.4); }, 1500);
function frame() {
  var sky = g.createLinearGradient(0, 0, 0, cv.height);
  sky.addColorStop(0, '#045a7e'); sky.addColorStop(1, '#02263a');
  g.fillStyle = sky;
  g.fillRect(0, 0, cv.width, cv.height);
  for (var i = waves.length - 1; i >= 0; i--) {
    var w = waves[i];
    w.r += 1.6; w.a -= 0.006;
    if (w.a <= 0) { waves.splice(i, 1); continue; }
    for (var k = 0; k < 3; k++) {
      var r = w.r - k * 12;
      if (r <= 0) continue;
      g.strokeStyle = 'rgba(200,240,255,' + (w.a * (1 - k * 0.3)).toFixed(3) + ')';
      g.lineWidth = 2 - k * 0.5;
      g.beginPath(); g.ellipse(w.x, w.y, r, r * 0.45, 0, 0, Math.PI * 2); g.stroke();
    }
  }
  requestAnimationFrame(frame);
}
frame();
""")


# ------------------------------------------------------------------ 1.0

@effect("1.0", "跑马灯公告.htm")
def _():
    return page("跑马灯公告", r"""
body { font-family: 宋体, sans-serif; font-size: 14px; padding: 20px; }
marquee { border: 1px solid #c00; background: #fff8dc; padding: 4px; margin-bottom: 12px; }
""", r"""
<!-- 老牌的 marquee 标签，今天的浏览器依然支持 -->
<marquee scrollamount="4">热烈祝贺本站访问量突破十万！感谢各位网友的支持！</marquee>
<marquee behavior="alternate" scrollamount="6"><font color="blue">左右来回弹跳的文字</font></marquee>
<marquee direction="right" scrollamount="3" bgcolor="#e0ffe0">向右滚动的文字</marquee>
<marquee id="m" scrollamount="5" onmouseover="this.stop()" onmouseout="this.start()">
  鼠标停在这一行上，滚动就暂停；移开又接着滚。</marquee>
""", "")


@effect("1.0", "竖直滚动新闻.htm")
def _():
    return page("竖直滚动新闻", r"""
body { font-family: 宋体, sans-serif; font-size: 12px; padding: 20px; }
table { border-collapse: collapse; }
a { color: #036; text-decoration: none; }
a:hover { color: #f60; text-decoration: underline; }
""", r"""
<table width="240" border="1" bordercolor="#6699cc" cellpadding="4">
  <tr><td bgcolor="#6699cc"><font color="#ffffff"><b>最新动态</b></font></td></tr>
  <tr><td height="120">
    <!-- 向上滚动的新闻列表，鼠标停留时暂停 -->
    <marquee direction="up" scrollamount="2" height="120" onmouseover="this.stop()" onmouseout="this.start()">
      <a href="#">· 本站新增五十个网页特效</a><br><br>
      <a href="#">· 网页背景音乐栏目上线</a><br><br>
      <a href="#">· 第三届网页设计大赛开始报名</a><br><br>
      <a href="#">· 论坛新版块“特效交流”开放</a><br><br>
      <a href="#">· 感谢网友“小燕子”的投稿</a>
    </marquee>
  </td></tr>
</table>
""", "")


@effect("1.0", "按时间问候.htm")
def _():
    return page("按时间问候", r"""
body { font-family: 宋体, sans-serif; font-size: 16px; padding: 30px; }
.hi { color: #c60; font-size: 20px; font-weight: bold; }
""", r"""
<p>
<script>
// 页面载入时按现在的钟点写出不同的问候，经典的 document.write 写法
var h = new Date().getHours();
var word;
if (h < 6) word = '夜深了，早点休息吧！';
else if (h < 9) word = '早上好！新的一天开始了。';
else if (h < 12) word = '上午好！工作顺利。';
else if (h < 14) word = '中午好！记得午休一会儿。';
else if (h < 18) word = '下午好！来杯茶吧。';
else word = '晚上好！欢迎回来。';
document.write('<span class="hi">' + word + '</span>');
</script>
</p>
<p>
<script>
var d = new Date();
var weeks = ['日', '一', '二', '三', '四', '五', '六'];
document.write('今天是 ' + d.getFullYear() + ' 年 ' + (d.getMonth() + 1) + ' 月 ' + d.getDate() + ' 日 星期' + weeks[d.getDay()]);
</script>
</p>
""", "")


@effect("1.0", "表格隔行变色.htm")
def _():
    return page("表格隔行变色", r"""
body { font-family: 宋体, sans-serif; font-size: 13px; padding: 20px; }
""", r"""
<table id="t" width="420" border="0" cellspacing="1" cellpadding="5" bgcolor="#999999">
  <tr bgcolor="#336699"><th><font color="white">名次</font></th><th><font color="white">特效名称</font></th><th><font color="white">下载次数</font></th></tr>
  <tr><td>1</td><td>跑马灯公告</td><td>12580</td></tr>
  <tr><td>2</td><td>鼠标彩色拖尾</td><td>10321</td></tr>
  <tr><td>3</td><td>下拉菜单</td><td>9876</td></tr>
  <tr><td>4</td><td>图片轮播</td><td>8642</td></tr>
  <tr><td>5</td><td>打字机效果</td><td>7531</td></tr>
  <tr><td>6</td><td>指针时钟</td><td>6420</td></tr>
</table>
<p>单数行和双数行颜色不同，鼠标经过的一行变成黄色，单击选中一行。</p>
""", r"""
// 给每一行设上 bgcolor，鼠标移入移出时换色
var rows = document.getElementById('t').rows;
for (var i = 1; i < rows.length; i++) {
  rows[i].bgColor = (i % 2) ? '#ffffff' : '#e8f0f8';
  rows[i].onmouseover = function () { if (!this.picked) this.bgColor = '#ffff99'; };
  rows[i].onmouseout = function () { if (!this.picked) this.bgColor = (this.rowIndex % 2) ? '#ffffff' : '#e8f0f8'; };
  rows[i].onclick = function () {
    this.picked = !this.picked;
    this.bgColor = this.picked ? '#ffcc66' : '#ffff99';
  };
}
""")


@effect("1.0", "变色按钮.htm")
def _():
    return page("变色按钮", r"""
body { font-family: 宋体, sans-serif; padding: 30px; }
input.btn { background: #dddddd; border: 2px outset #eeeeee; padding: 4px 14px; font-size: 13px; margin: 4px; }
""", r"""
<form name="f">
  <!-- 写在标签里的 onmouseover / onmouseout，最早的一批网页特效就是这样做的 -->
  <input type="button" class="btn" value="首 页" onmouseover="this.style.background='#ffcc00'" onmouseout="this.style.background='#dddddd'">
  <input type="button" class="btn" value="留 言" onmouseover="this.style.background='#99ccff'" onmouseout="this.style.background='#dddddd'">
  <input type="button" class="btn" value="下 载" onmouseover="this.style.background='#99ff99'" onmouseout="this.style.background='#dddddd'">
  <br><br>
  <input type="button" class="btn" value="按下去试试" onmousedown="this.style.borderStyle='inset'" onmouseup="this.style.borderStyle='outset'"
    onclick="document.f.out.value='你在 ' + new Date().toLocaleTimeString() + ' 按了一下'">
  <input type="text" name="out" size="30" readonly>
</form>
""", "")


@effect("1.0", "下拉框跳转.htm")
def _():
    return page("下拉框跳转", r"""
body { font-family: 宋体, sans-serif; font-size: 14px; padding: 20px; }
h3 { background: #eef; padding: 4px; margin-top: 500px; }
h3.first { margin-top: 30px; }
""", r"""
<form>
  <!-- 选中一项就跳到页面里对应的位置，换成网址就是友情链接下拉框 -->
  快速跳转：
  <select onchange="if (this.value) location.hash = this.value;">
    <option value="">---- 请选择 ----</option>
    <option value="#jianjie">本站简介</option>
    <option value="#texiao">特效列表</option>
    <option value="#lianxi">联系方法</option>
  </select>
</form>
<h3 class="first"><a name="jianjie"></a>本站简介</h3><p>这里收藏了各种实用的网页特效。</p>
<h3><a name="texiao"></a>特效列表</h3><p>菜单、图片、文字、鼠标……应有尽有。</p>
<h3><a name="lianxi"></a>联系方法</h3><p>请在留言本给我们留言。</p>
""", "")


@effect("1.0", "复选框全选.htm")
def _():
    return page("复选框全选", r"""
body { font-family: 宋体, sans-serif; font-size: 14px; padding: 20px; }
""", r"""
<form name="love">
  <b>你喜欢哪些特效？</b><br>
  <input type="checkbox" name="item" value="菜单">菜单特效<br>
  <input type="checkbox" name="item" value="图片">图片特效<br>
  <input type="checkbox" name="item" value="文字">文字特效<br>
  <input type="checkbox" name="item" value="鼠标">鼠标特效<br>
  <input type="button" value="全选" onclick="pick(1)">
  <input type="button" value="全不选" onclick="pick(0)">
  <input type="button" value="反选" onclick="pick(-1)">
  <input type="button" value="看看选了什么" onclick="show()">
  <p id="out"></p>
</form>
""", r"""
// 表单里同名的复选框组成一个集合，循环一遍就能全选、反选
function pick(how) {
  var items = document.love.item;
  for (var i = 0; i < items.length; i++)
    items[i].checked = (how < 0) ? !items[i].checked : (how == 1);
}
function show() {
  var items = document.love.item, names = [];
  for (var i = 0; i < items.length; i++)
    if (items[i].checked) names.push(items[i].value);
  document.getElementById('out').innerHTML = names.length ? '你选了：' + names.join('、') : '你还一个都没选呢。';
}
""")


# ------------------------------------------------------------------ 菜单

@effect("菜单", "滑动下划线导航.htm")
def _():
    return page("滑动下划线导航", r"""
body { font-family: 宋体, sans-serif; margin: 0; background: #fafafa; }
nav { position: relative; display: flex; background: #fff; box-shadow: 0 2px 6px rgba(0,0,0,0.08); padding: 0 20px; }
nav a { padding: 16px 22px; color: #555; text-decoration: none; font-size: 15px; }
nav a.on { color: #e4572e; }
#line { position: absolute; bottom: 0; height: 3px; background: #e4572e; border-radius: 2px;
  transition: left 0.35s cubic-bezier(.6,0,.3,1), width 0.35s cubic-bezier(.6,0,.3,1); }
#page { padding: 30px; color: #666; }
""", r"""
<nav id="nav">
  <a href="#" class="on">首页</a><a href="#">新闻资讯</a><a href="#">产品</a><a href="#">客户案例</a><a href="#">联系我们</a>
  <div id="line"></div>
</nav>
<div id="page">当前栏目：首页</div>
""", r"""
// 下划线滑到鼠标所在的栏目，移开后回到选中的栏目
var nav = document.getElementById('nav');
var line = document.getElementById('line');
var links = nav.getElementsByTagName('a');
var current = links[0];
function moveTo(a) { line.style.left = a.offsetLeft + 'px'; line.style.width = a.offsetWidth + 'px'; }
for (var i = 0; i < links.length; i++) {
  links[i].onmouseenter = function () { moveTo(this); };
  links[i].onclick = function (e) {
    e.preventDefault();
    current.className = '';
    current = this;
    this.className = 'on';
    document.getElementById('page').textContent = '当前栏目：' + this.textContent;
  };
}
nav.onmouseleave = function () { moveTo(current); };
moveTo(current);
""")


@effect("菜单", "选项卡切换.htm")
def _():
    return page("选项卡切换", r"""
body { font-family: 宋体, sans-serif; font-size: 14px; padding: 30px; }
.tabs { width: 420px; }
.heads { display: flex; border-bottom: 2px solid #2980b9; }
.heads div { padding: 8px 18px; cursor: pointer; background: #ecf0f1; margin-right: 4px; border-radius: 6px 6px 0 0; }
.heads div.on { background: #2980b9; color: #fff; }
.pane { display: none; border: 1px solid #ccd; border-top: none; padding: 16px; min-height: 80px; line-height: 1.8; }
.pane.on { display: block; }
""", r"""
<div class="tabs" id="tabs">
  <div class="heads"><div class="on">新闻</div><div>体育</div><div>娱乐</div><div>科技</div></div>
  <div class="pane on">本市今日天气晴好，气温适宜，适合出游。</div>
  <div class="pane">市足球队昨晚以二比一取得联赛首胜。</div>
  <div class="pane">暑期档电影票房再创新高。</div>
  <div class="pane">新一代手机将于下月上市。</div>
</div>
<p>鼠标移到标签上就会切换内容（把 mouseover 改成 click 就是单击切换）。</p>
""", r"""
var heads = document.querySelectorAll('#tabs .heads div');
var panes = document.querySelectorAll('#tabs .pane');
for (var i = 0; i < heads.length; i++) {
  heads[i].addEventListener('mouseover', (function (k) {
    return function () {
      for (var j = 0; j < heads.length; j++) {
        heads[j].className = (j == k) ? 'on' : '';
        panes[j].className = (j == k) ? 'pane on' : 'pane';
      }
    };
  })(i));
}
""")


@effect("菜单", "树形目录.htm")
def _():
    return page("树形目录", r"""
body { font-family: 宋体, sans-serif; font-size: 14px; padding: 20px; }
ul.tree, ul.tree ul { list-style: none; margin: 0; padding-left: 18px; }
ul.tree { padding-left: 0; }
ul.tree li { line-height: 24px; }
ul.tree span { cursor: pointer; padding: 1px 4px; border-radius: 3px; }
ul.tree span:hover { background: #def; }
ul.tree li.folder > span:before { content: '\25B6'; display: inline-block; width: 14px; font-size: 10px; color: #888;
  transition: transform 0.2s; }
ul.tree li.folder.open > span:before { transform: rotate(90deg); }
ul.tree li.folder > ul { display: none; }
ul.tree li.folder.open > ul { display: block; }
ul.tree li.file > span:before { content: '\25A1'; display: inline-block; width: 14px; font-size: 10px; color: #aaa; }
#sel { margin-top: 16px; color: #a40; }
""", r"""
<ul class="tree" id="tree">
  <li class="folder open"><span>我的网站</span>
    <ul>
      <li class="folder"><span>网页特效</span>
        <ul><li class="file"><span>菜单特效</span></li><li class="file"><span>图片特效</span></li><li class="file"><span>文字特效</span></li></ul></li>
      <li class="folder"><span>素材</span>
        <ul><li class="folder"><span>图片</span><ul><li class="file"><span>背景</span></li><li class="file"><span>按钮</span></li></ul></li>
            <li class="file"><span>音乐</span></li></ul></li>
      <li class="file"><span>关于我</span></li>
    </ul></li>
</ul>
<div id="sel">单击文件夹展开或收起，单击文件选中它。</div>
""", r"""
// 一个处理函数挂在整棵树上，单击时看点中的是文件夹还是文件
document.getElementById('tree').onclick = function (e) {
  var span = e.target;
  if (span.tagName != 'SPAN') return;
  var li = span.parentNode;
  if (li.classList.contains('folder')) li.classList.toggle('open');
  else document.getElementById('sel').textContent = '你选中了：' + span.textContent;
};
""")


@effect("菜单", "侧边抽屉菜单.htm")
def _():
    return page("侧边抽屉菜单", r"""
body { margin: 0; font-family: 宋体, sans-serif; background: #eef2f5; }
header { height: 50px; background: #16a085; color: #fff; display: flex; align-items: center; padding: 0 14px; }
#burger { width: 30px; height: 22px; position: relative; cursor: pointer; margin-right: 16px; }
#burger i { position: absolute; left: 0; width: 100%; height: 3px; background: #fff; border-radius: 2px; transition: all 0.3s; }
#burger i:nth-child(1) { top: 0; } #burger i:nth-child(2) { top: 9px; } #burger i:nth-child(3) { top: 18px; }
.open #burger i:nth-child(1) { top: 9px; transform: rotate(45deg); }
.open #burger i:nth-child(2) { opacity: 0; }
.open #burger i:nth-child(3) { top: 9px; transform: rotate(-45deg); }
#drawer { position: fixed; top: 50px; left: 0; bottom: 0; width: 220px; background: #2c3e50; transform: translateX(-100%);
  transition: transform 0.35s ease; }
.open #drawer { transform: translateX(0); }
#drawer a { display: block; color: #ecf0f1; padding: 14px 22px; text-decoration: none; border-bottom: 1px solid #34495e; }
#drawer a:hover { background: #1abc9c; padding-left: 30px; transition: padding 0.2s; }
#mask { position: fixed; top: 50px; left: 0; right: 0; bottom: 0; background: rgba(0,0,0,0.4); opacity: 0; pointer-events: none; transition: opacity 0.35s; }
.open #mask { opacity: 1; pointer-events: auto; }
main { padding: 30px; }
""", r"""
<header><div id="burger"><i></i><i></i><i></i></div>手机网站导航</header>
<div id="mask"></div>
<div id="drawer"><a href="#">首页</a><a href="#">分类</a><a href="#">购物车</a><a href="#">我的</a><a href="#">设置</a></div>
<main>单击左上角的三道杠，菜单从左边滑出来；点灰色的地方收回去。</main>
""", r"""
function toggle() { document.body.classList.toggle('open'); }
document.getElementById('burger').onclick = toggle;
document.getElementById('mask').onclick = toggle;
""")


@effect("菜单", "圆形展开菜单.htm")
def _():
    return page("圆形展开菜单", r"""
body { margin: 0; height: 100vh; background: #1e272e; font-family: 宋体, sans-serif; }
#menu { position: absolute; left: 50%; top: 50%; }
#menu .item, #menu .hub { position: absolute; width: 56px; height: 56px; margin: -28px 0 0 -28px; border-radius: 50%;
  color: #fff; text-align: center; line-height: 56px; font-size: 14px; cursor: pointer; }
#menu .hub { background: #ff3f34; z-index: 2; font-size: 30px; transition: transform 0.4s; box-shadow: 0 4px 12px rgba(0,0,0,0.4); }
#menu.open .hub { transform: rotate(135deg); }
#menu .item { transition: transform 0.45s cubic-bezier(.35,1.6,.6,1), opacity 0.3s; opacity: 0; }
#menu .item:hover { filter: brightness(1.2); }
#out { position: absolute; bottom: 30px; width: 100%; text-align: center; color: #d2dae2; }
""", r"""
<div id="menu"><div class="hub">+</div></div>
<div id="out">单击红色按钮，六个选项沿圆周弹出</div>
""", r"""
// 每个选项按角度算出圆周上的位置，用 transform 平移过去
var menu = document.getElementById('menu');
var names = ['首页', '相册', '音乐', '日记', '留言', '关于'];
var colours = ['#0fbcf9', '#05c46b', '#ffa801', '#a55eea', '#ef5777', '#3c40c6'];
var items = [];
for (var i = 0; i < names.length; i++) {
  var it = document.createElement('div');
  it.className = 'item';
  it.textContent = names[i];
  it.style.background = colours[i];
  it.onclick = function () { document.getElementById('out').textContent = '你选了：' + this.textContent; };
  menu.appendChild(it);
  items.push(it);
}
function layout(open) {
  for (var i = 0; i < items.length; i++) {
    var a = Math.PI * 2 * i / items.length - Math.PI / 2, r = open ? 110 : 0;
    items[i].style.transform = 'translate(' + (Math.cos(a) * r).toFixed(1) + 'px,' + (Math.sin(a) * r).toFixed(1) + 'px)';
    items[i].style.opacity = open ? 1 : 0;
    items[i].style.transitionDelay = (open ? i * 0.04 : 0) + 's';
  }
}
menu.querySelector('.hub').onclick = function () { layout(menu.classList.toggle('open')); };
layout(false);
""")


@effect("菜单", "省市联动下拉框.htm")
def _():
    return page("省市联动下拉框", r"""
body { font-family: 宋体, sans-serif; font-size: 14px; padding: 30px; }
select { font-size: 14px; padding: 3px; margin-right: 10px; }
#out { margin-top: 20px; color: #2c6; }
""", r"""
<p>先选省份，城市的下拉框跟着变：</p>
<select id="prov"></select><select id="city"></select>
<div id="out"></div>
""", r"""
var data = {
  '北京': ['东城区', '西城区', '海淀区', '朝阳区'],
  '广东': ['广州', '深圳', '珠海', '汕头', '佛山'],
  '浙江': ['杭州', '宁波', '温州', '绍兴'],
  '四川': ['成都', '绵阳', '乐山', '宜宾']
};
var prov = document.getElementById('prov'), city = document.getElementById('city');
for (var p in data) prov.add(new Option(p, p));
function fillCities() {
  city.length = 0;
  var list = data[prov.value];
  for (var i = 0; i < list.length; i++) city.add(new Option(list[i], list[i]));
  report();
}
function report() { document.getElementById('out').textContent = '你选的是：' + prov.value + ' ' + city.value; }
prov.onchange = fillCities;
city.onchange = report;
fillCities();
""")


@effect("菜单", "吸顶导航栏.htm")
def _():
    return page("吸顶导航栏", r"""
body { margin: 0; font-family: 宋体, sans-serif; }
.banner { height: 160px; background: linear-gradient(120deg, #8e2de2, #4a00e0); color: #fff; font-size: 32px;
  display: flex; align-items: center; justify-content: center; }
#bar { position: sticky; top: 0; display: flex; background: #fff; box-shadow: 0 2px 8px rgba(0,0,0,0.12); z-index: 1; }
#bar a { flex: 1; text-align: center; padding: 14px 0; color: #444; text-decoration: none; }
#bar a.on { color: #fff; background: #4a00e0; }
section { height: 420px; padding: 20px 40px; box-sizing: border-box; font-size: 18px; border-bottom: 1px dashed #ccc; }
""", r"""
<div class="banner">页面顶部的大图</div>
<div id="bar"><a href="#s1" class="on">简介</a><a href="#s2">作品</a><a href="#s3">日志</a><a href="#s4">联系</a></div>
<section id="s1">简介：往下滚动页面，导航栏到顶后就贴在那里不动。</section>
<section id="s2">作品：滚到哪一节，导航栏上对应的栏目就高亮。</section>
<section id="s3">日志：单击栏目，页面平滑地滚过去。</section>
<section id="s4">联系：position: sticky 让这一切不用一行滚动计算。</section>
""", r"""
var links = document.querySelectorAll('#bar a');
var sections = document.querySelectorAll('section');
for (var i = 0; i < links.length; i++) {
  links[i].onclick = function (e) {
    e.preventDefault();
    document.querySelector(this.getAttribute('href')).scrollIntoView({ behavior: 'smooth' });
  };
}
// 哪一节占据了窗口上方，就点亮哪个栏目
window.addEventListener('scroll', function () {
  var k = 0;
  for (var i = 0; i < sections.length; i++)
    if (sections[i].getBoundingClientRect().top < 120) k = i;
  for (var j = 0; j < links.length; j++) links[j].className = (j == k) ? 'on' : '';
});
""")


# ------------------------------------------------------------------ 图片

@effect("图片", "图片百叶窗切换.htm")
def _():
    return page("图片百叶窗切换", r"""
body { background: #222; font-family: 宋体, sans-serif; text-align: center; color: #ccc; }
#box { position: relative; width: 320px; height: 200px; margin: 50px auto 12px; overflow: hidden; }
#box div { position: absolute; top: 0; height: 200px; background-size: 320px 200px; transition: transform 0.6s; transform-origin: center; }
""", r"""
<div id="box"></div>
<p>每隔三秒，新图片像百叶窗的叶片一样一条一条翻出来；单击图片立即换下一张。</p>
""", PIC_JS + r"""
// 十条竖直的叶片各自显示图片的一段，依次翻转换成下一张
var box = document.getElementById('box');
var pics = [makePicture('#fc5c7d', '#6a82fb', '百叶窗'), makePicture('#11998e', '#38ef7d', '第二张'),
            makePicture('#fc4a1a', '#f7b733', '第三张')];
var n = 10, w = 320 / n, blades = [], now = 0;
box.style.background = 'url("' + pics[0] + '")';
for (var i = 0; i < n; i++) {
  var b = document.createElement('div');
  b.style.left = (i * w) + 'px';
  b.style.width = w + 'px';
  b.style.backgroundPosition = (-i * w) + 'px 0';
  b.style.backgroundImage = 'url("' + pics[0] + '")';
  box.appendChild(b);
  blades.push(b);
}
function next() {
  var old = pics[now];
  now = (now + 1) % pics.length;
  box.style.background = 'url("' + pics[now] + '")';
  blades.forEach(function (b, i) {
    b.style.transition = 'none';
    b.style.transform = 'scaleX(1)';
    b.style.backgroundImage = 'url("' + old + '")';
    setTimeout(function () { b.style.transition = ''; b.style.transform = 'scaleX(0)'; }, 30 + i * 60);
  });
}
box.onclick = next;
setInterval(next, 3000);
""")


@effect("图片", "悬停变彩色.htm")
def _():
    return page("悬停变彩色", r"""
body { font-family: 宋体, sans-serif; background: #f5f5f5; text-align: center; }
.gallery { display: flex; flex-wrap: wrap; justify-content: center; margin-top: 30px; }
.gallery figure { margin: 10px; overflow: hidden; border-radius: 8px; box-shadow: 0 3px 10px rgba(0,0,0,0.2); }
.gallery img { display: block; width: 200px; height: 125px; filter: grayscale(100%) brightness(0.9);
  transition: filter 0.5s, transform 0.5s; }
.gallery figure:hover img { filter: none; transform: scale(1.12) rotate(1deg); }
.gallery figcaption { background: #fff; padding: 6px; font-size: 13px; color: #555; }
""", r"""
<h3>鼠标移到照片上，黑白照片变回彩色并轻轻放大</h3>
<div class="gallery" id="g"></div>
""", PIC_JS + r"""
var list = [['#ff512f', '#dd2476', '晚霞'], ['#00c6ff', '#0072ff', '大海'], ['#56ab2f', '#a8e063', '草原'],
            ['#f7971e', '#ffd200', '麦田'], ['#8e2de2', '#4a00e0', '夜空'], ['#ee9ca7', '#ffdde1', '樱花']];
var g = document.getElementById('g');
list.forEach(function (p) {
  var f = document.createElement('figure');
  var img = new Image();
  img.src = makePicture(p[0], p[1], p[2]);
  var cap = document.createElement('figcaption');
  cap.textContent = p[2];
  f.appendChild(img); f.appendChild(cap);
  g.appendChild(f);
});
""")


@effect("图片", "灯箱看大图.htm")
def _():
    return page("灯箱看大图", r"""
body { font-family: 宋体, sans-serif; padding: 20px; }
.thumbs img { width: 120px; height: 75px; margin: 6px; cursor: zoom-in; border: 3px solid #fff; box-shadow: 0 1px 5px #999; }
#box { position: fixed; inset: 0; background: rgba(0,0,0,0.85); display: none; align-items: center; justify-content: center;
  flex-direction: column; }
#box.on { display: flex; animation: fade 0.3s; }
#box img { width: 480px; height: 300px; box-shadow: 0 0 30px #000; animation: grow 0.3s; }
#box p { color: #ddd; }
#box .nav { position: absolute; top: 50%; font-size: 40px; color: #fff; cursor: pointer; user-select: none; padding: 10px; }
#prev { left: 20px; } #next { right: 20px; }
@keyframes fade { from { opacity: 0; } }
@keyframes grow { from { transform: scale(0.6); } }
""", r"""
<p>单击缩略图看大图，大图上可以左右翻；单击黑色背景或按 Esc 关闭。</p>
<div class="thumbs" id="thumbs"></div>
<div id="box"><span class="nav" id="prev">&lt;</span><img id="big"><p id="cap"></p><span class="nav" id="next">&gt;</span></div>
""", PIC_JS + r"""
var pics = [['#134e5e', '#71b280', '青山'], ['#e96443', '#904e95', '落日'], ['#2193b0', '#6dd5ed', '湖水'], ['#cc2b5e', '#753a88', '花海']];
var thumbs = document.getElementById('thumbs'), box = document.getElementById('box');
var big = document.getElementById('big'), now = 0;
pics.forEach(function (p, i) {
  p.src = makePicture(p[0], p[1], p[2]);
  var t = new Image();
  t.src = p.src;
  t.onclick = function () { show(i); };
  thumbs.appendChild(t);
});
function show(i) {
  now = (i + pics.length) % pics.length;
  big.src = pics[now].src;
  document.getElementById('cap').textContent = pics[now][2] + '（' + (now + 1) + '/' + pics.length + '）';
  box.className = 'on';
}
document.getElementById('prev').onclick = function (e) { e.stopPropagation(); show(now - 1); };
document.getElementById('next').onclick = function (e) { e.stopPropagation(); show(now + 1); };
big.onclick = function (e) { e.stopPropagation(); };
box.onclick = function () { box.className = ''; };
document.onkeydown = function (e) {
  if (!box.className) return;
  if (e.key == 'Escape') box.className = '';
  if (e.key == 'ArrowLeft') show(now - 1);
  if (e.key == 'ArrowRight') show(now + 1);
};
""")


@effect("图片", "拖动图片.htm")
def _():
    return page("拖动图片", r"""
html, body { margin: 0; height: 100%; font-family: 宋体, sans-serif; background: #e8e4d9; overflow: hidden; }
.photo { position: absolute; padding: 8px 8px 26px; background: #fff; box-shadow: 2px 4px 12px rgba(0,0,0,0.3);
  cursor: move; user-select: none; text-align: center; font-size: 13px; color: #666; }
.photo img { display: block; width: 160px; height: 100px; pointer-events: none; }
p { position: absolute; bottom: 10px; width: 100%; text-align: center; color: #776; }
""", r"""
<p>按住照片拖到任意位置，刚拿起的照片总在最上面。</p>
""", PIC_JS + r"""
// 记下按下时鼠标在照片里的位置，拖动时保持这个偏移
var z = 1, drag = null, dx = 0, dy = 0;
[['#ff9966', '#ff5e62', '旅行'], ['#36d1dc', '#5b86e5', '海边'], ['#cac531', '#f3f9a7', '郊游'], ['#bc4e9c', '#f80759', '生日']]
  .forEach(function (p, i) {
    var d = document.createElement('div');
    d.className = 'photo';
    d.style.left = (60 + i * 150) + 'px';
    d.style.top = (60 + (i % 2) * 90) + 'px';
    d.style.transform = 'rotate(' + (i % 2 ? 4 : -5) + 'deg)';
    var img = new Image();
    img.src = makePicture(p[0], p[1], p[2]);
    d.appendChild(img);
    d.appendChild(document.createTextNode(p[2]));
    d.onmousedown = function (e) {
      drag = this; dx = e.clientX - this.offsetLeft; dy = e.clientY - this.offsetTop;
      this.style.zIndex = ++z;
      e.preventDefault();
    };
    document.body.appendChild(d);
  });
document.onmousemove = function (e) {
  if (!drag) return;
  drag.style.left = (e.clientX - dx) + 'px';
  drag.style.top = (e.clientY - dy) + 'px';
};
document.onmouseup = function () { drag = null; };
""")


@effect("图片", "图片立体倾斜.htm")
def _():
    return page("图片立体倾斜", r"""
body { margin: 0; height: 100vh; display: flex; align-items: center; justify-content: center; background: #20232a;
  font-family: 宋体, sans-serif; }
#card { width: 320px; height: 200px; border-radius: 14px; position: relative; overflow: hidden;
  transform-style: preserve-3d; transition: transform 0.1s; box-shadow: 0 20px 40px rgba(0,0,0,0.5); }
#card img { width: 100%; height: 100%; display: block; }
#shine { position: absolute; inset: 0; pointer-events: none; }
p { position: absolute; bottom: 20px; color: #889; }
""", r"""
<div id="card"><img id="pic"><div id="shine"></div></div>
<p>在图片上移动鼠标，图片朝着鼠标倾斜，还带一道反光</p>
""", PIC_JS + r"""
var card = document.getElementById('card'), shine = document.getElementById('shine');
document.getElementById('pic').src = makePicture('#4776e6', '#8e54e9', '立体卡片');
card.onmousemove = function (e) {
  var r = card.getBoundingClientRect();
  var x = (e.clientX - r.left) / r.width - 0.5, y = (e.clientY - r.top) / r.height - 0.5;
  card.style.transform = 'perspective(600px) rotateY(' + (x * 24).toFixed(1) + 'deg) rotateX(' + (-y * 24).toFixed(1) + 'deg) scale(1.05)';
  shine.style.background = 'radial-gradient(circle at ' + ((x + 0.5) * 100).toFixed(0) + '% ' + ((y + 0.5) * 100).toFixed(0) +
    '%, rgba(255,255,255,0.45), transparent 60%)';
};
card.onmouseleave = function () { card.style.transform = ''; shine.style.background = ''; };
""")


@effect("图片", "瀑布流相册.htm")
def _():
    return page("瀑布流相册", r"""
body { margin: 0; padding: 16px; background: #f2f2f2; font-family: 宋体, sans-serif; }
#wall { column-width: 160px; column-gap: 12px; }
.pin { break-inside: avoid; margin-bottom: 12px; background: #fff; border-radius: 6px; overflow: hidden;
  box-shadow: 0 1px 4px rgba(0,0,0,0.15); animation: rise 0.5s both; }
.pin canvas { display: block; width: 100%; }
.pin div { padding: 6px 8px; font-size: 12px; color: #555; }
#more { display: block; margin: 10px auto; padding: 8px 30px; }
@keyframes rise { from { opacity: 0; transform: translateY(20px); } }
""", r"""
<div id="wall"></div>
<button id="more">加载更多</button>
""", r"""
// 高矮不一的图片排成几列，像瀑布一样往下流；每张图用画布现场画出来
var wall = document.getElementById('wall'), count = 0;
var words = ['晨光', '小路', '远山', '星河', '花园', '老街', '雪景', '湖畔', '灯火', '麦浪'];
function addPin() {
  var pin = document.createElement('div');
  pin.className = 'pin';
  var cv = document.createElement('canvas');
  cv.width = 160; cv.height = 100 + Math.floor(Math.random() * 140);
  var g = cv.getContext('2d'), hue = Math.floor(Math.random() * 360);
  var grd = g.createLinearGradient(0, 0, 0, cv.height);
  grd.addColorStop(0, 'hsl(' + hue + ',70%,70%)'); grd.addColorStop(1, 'hsl(' + (hue + 40) + ',70%,40%)');
  g.fillStyle = grd; g.fillRect(0, 0, cv.width, cv.height);
  g.fillStyle = 'rgba(255,255,255,0.6)';
  g.beginPath(); g.arc(30 + Math.random() * 100, 30, 14, 0, Math.PI * 2); g.fill();
  g.fillStyle = 'rgba(0,0,0,0.25)';
  g.beginPath(); g.moveTo(0, cv.height); g.lineTo(60, cv.height - 50); g.lineTo(110, cv.height - 20); g.lineTo(160, cv.height - 60);
  g.lineTo(160, cv.height); g.fill();
  var cap = document.createElement('div');
  cap.textContent = words[count % words.length] + ' 第' + (++count) + '张';
  pin.appendChild(cv); pin.appendChild(cap);
  pin.style.animationDelay = ((count % 8) * 0.05) + 's';
  wall.appendChild(pin);
}
function more() { for (var i = 0; i < 8; i++) addPin(); }
document.getElementById('more').onclick = more;
more(); more();
""")


@effect("图片", "前后对比滑块.htm")
def _():
    return page("前后对比滑块", r"""
body { font-family: 宋体, sans-serif; text-align: center; background: #fff; }
#cmp { position: relative; width: 400px; height: 250px; margin: 40px auto 10px; user-select: none; cursor: ew-resize; overflow: hidden; }
#cmp img { position: absolute; left: 0; top: 0; width: 400px; height: 250px; }
#after { clip-path: inset(0 0 0 50%); }
#old { filter: sepia(1) contrast(0.8) brightness(0.9); }
#handle { position: absolute; top: 0; bottom: 0; left: 50%; width: 3px; margin-left: -1px; background: #fff; box-shadow: 0 0 4px #000; }
#handle:after { content: '\2194'; position: absolute; top: 50%; left: -14px; width: 30px; height: 30px; margin-top: -15px;
  background: #fff; border-radius: 50%; line-height: 30px; color: #333; }
""", r"""
<div id="cmp"><img id="old"><img id="after"><div id="handle"></div></div>
<p>左边是处理前的旧照片色调，右边是原图；拖动中间的把手对比。</p>
""", PIC_JS + r"""
var src = makePicture('#f12711', '#f5af19', '前后对比');
document.getElementById('old').src = src;
document.getElementById('after').src = src;
var cmp = document.getElementById('cmp'), after = document.getElementById('after'), handle = document.getElementById('handle');
var down = false;
function place(x) {
  var r = cmp.getBoundingClientRect();
  var p = Math.max(0, Math.min(1, (x - r.left) / r.width)) * 100;
  after.style.clipPath = 'inset(0 0 0 ' + p + '%)';
  handle.style.left = p + '%';
}
cmp.onmousedown = function (e) { down = true; place(e.clientX); };
document.onmouseup = function () { down = false; };
document.onmousemove = function (e) { if (down) place(e.clientX); };
""")


# ------------------------------------------------------------------ 文字

@effect("文字", "文字渐隐渐现.htm")
def _():
    return page("文字渐隐渐现", r"""
body { margin: 0; height: 100vh; display: flex; align-items: center; justify-content: center; background: #fdfaf3;
  font-family: 宋体, serif; }
#say { font-size: 28px; color: #5a4632; letter-spacing: 3px; transition: opacity 1.2s, filter 1.2s; }
#say.hide { opacity: 0; filter: blur(6px); }
""", r"""
<div id="say"></div>
""", r"""
// 一句淡出，下一句从模糊中浮现，适合放在首页的名言栏
var lines = ['海内存知己，天涯若比邻。', '长风破浪会有时，直挂云帆济沧海。', '会当凌绝顶，一览众山小。', '春色满园关不住，一枝红杏出墙来。'];
var say = document.getElementById('say'), k = 0;
function next() {
  say.className = 'hide';
  setTimeout(function () {
    say.textContent = lines[k];
    k = (k + 1) % lines.length;
    say.className = '';
  }, 1200);
}
say.textContent = lines[k++];
setInterval(next, 4000);
""")


@effect("文字", "文字闪光扫过.htm")
def _():
    return page("文字闪光扫过", r"""
body { margin: 0; height: 100vh; display: flex; align-items: center; justify-content: center; background: #111; }
/* 文字本身是背景渐变，-webkit-background-clip: text 让渐变只露在笔画里，移动渐变就像一道光扫过 */
.shine { font: bold 56px 宋体, sans-serif; letter-spacing: 6px;
  background: linear-gradient(100deg, #777 0%, #777 40%, #fff 50%, #777 60%, #777 100%);
  background-size: 300% 100%; -webkit-background-clip: text; background-clip: text; color: transparent;
  animation: sweep 2.5s linear infinite; }
@keyframes sweep { from { background-position: 100% 0; } to { background-position: 0 0; } }
""", r"""
<div class="shine">金属质感标题</div>
""", "")


@effect("文字", "立体阴影文字.htm")
def _():
    return page("立体阴影文字", r"""
body { margin: 0; height: 100vh; background: #f9d56e; display: flex; align-items: center; justify-content: center;
  flex-direction: column; font-family: 黑体, sans-serif; }
#t { font-size: 80px; font-weight: bold; color: #fff; letter-spacing: 8px; }
p { color: #8a6d1c; }
""", r"""
<div id="t">立体字</div>
<p>一层层错开的阴影叠出厚度，移动鼠标，光从另一边照过来</p>
""", r"""
// 用二十层一像素的阴影叠出立体感，阴影的方向跟着鼠标变
var t = document.getElementById('t');
function shade(dx, dy) {
  var parts = [];
  for (var i = 1; i <= 20; i++)
    parts.push((dx * i).toFixed(1) + 'px ' + (dy * i).toFixed(1) + 'px 0 hsl(20,70%,' + (55 - i * 1.5) + '%)');
  parts.push((dx * 24).toFixed(1) + 'px ' + (dy * 24).toFixed(1) + 'px 18px rgba(0,0,0,0.35)');
  t.style.textShadow = parts.join(',');
}
document.onmousemove = function (e) {
  var dx = (window.innerWidth / 2 - e.clientX) / window.innerWidth * 2;
  var dy = (window.innerHeight / 2 - e.clientY) / window.innerHeight * 2;
  shade(dx, dy);
};
shade(0.7, 0.7);
""")


@effect("文字", "乱码解密文字.htm")
def _():
    return page("乱码解密文字", r"""
body { margin: 0; height: 100vh; background: #0d1117; color: #3fb950; display: flex; align-items: center; justify-content: center;
  flex-direction: column; font-family: monospace, 宋体; }
#code { font-size: 30px; letter-spacing: 2px; min-height: 40px; }
button { margin-top: 30px; background: none; border: 1px solid #3fb950; color: #3fb950; padding: 6px 20px; cursor: pointer; }
""", r"""
<div id="code"></div>
<button id="again">再来一次</button>
""", r"""
// 每个位置先乱跳一阵随机字符，再一个接一个地定格成正确的字
var target = '正在接入系统……欢迎你，管理员';
var pool = '01#$%&*@ABCDEFXYZ口田日月木水火土';
var box = document.getElementById('code'), timer = null;
function run() {
  var frame = 0;
  clearInterval(timer);
  timer = setInterval(function () {
    var out = '';
    for (var i = 0; i < target.length; i++) {
      if (i < frame / 3) out += target.charAt(i);
      else out += pool.charAt(Math.floor(Math.random() * pool.length));
    }
    box.textContent = out;
    if (++frame > target.length * 3) clearInterval(timer);
  }, 40);
}
document.getElementById('again').onclick = run;
run();
""")


@effect("文字", "竖排古诗.htm")
def _():
    return page("竖排古诗", r"""
body { margin: 0; height: 100vh; background: #f3ead7; display: flex; align-items: center; justify-content: center; }
/* 每一句是一列，列从右往左排；每个字占一格，换什么字体都不会挤在一起 */
#poem { display: flex; flex-direction: row-reverse; font: 30px 楷体, KaiTi, serif; color: #3b2e1e;
  border-left: 2px solid #b33; border-right: 2px solid #b33; padding: 20px 24px; height: 330px; }
#poem .col { display: flex; flex-direction: column; margin: 0 14px; }
#poem .col span { height: 1.4em; line-height: 1.4em; text-align: center; opacity: 0; transition: opacity 0.5s; }
#poem .col span.on { opacity: 1; }
#poem .title span { color: #7a5230; }
#poem .seal { align-self: flex-end; color: #fff; background: #b33; font-size: 16px; padding: 4px 3px; border-radius: 3px;
  line-height: 1.3; height: auto; opacity: 0; transition: opacity 0.5s; }
#poem .seal.on { opacity: 1; }
""", r"""
<div id="poem"></div>
""", r"""
// 竖着从右往左写，一个字一个字地显出来，像毛笔在纸上写
var lines = ['静夜思', '床前明月光', '疑是地上霜', '举头望明月', '低头思故乡'];
var poem = document.getElementById('poem'), spans = [];
lines.forEach(function (line, n) {
  var col = document.createElement('div');
  col.className = n ? 'col' : 'col title';
  for (var i = 0; i < line.length; i++) {
    var s = document.createElement('span');
    s.textContent = line.charAt(i);
    col.appendChild(s);
    spans.push(s);
  }
  poem.appendChild(col);
});
var seal = document.createElement('div');
seal.className = 'seal';
seal.innerHTML = '李<br>白';
poem.appendChild(seal);
spans.push(seal);
var k = 0;
var timer = setInterval(function () {
  spans[k++].classList.add('on');
  if (k >= spans.length) clearInterval(timer);
}, 180);
""")


@effect("文字", "描边书写文字.htm")
def _():
    return page("描边书写文字", r"""
body { margin: 0; height: 100vh; background: #1b1b2f; display: flex; align-items: center; justify-content: center; }
svg text { font: bold 90px 黑体, sans-serif; fill: transparent; stroke: #e43f5a; stroke-width: 2;
  stroke-dasharray: 600; stroke-dashoffset: 600; animation: draw 4s ease forwards infinite alternate; }
/* 线段长度先全部藏起来，偏移量慢慢减到零，笔画就像被一笔一笔描出来 */
@keyframes draw { 70% { stroke-dashoffset: 0; fill: transparent; } 100% { stroke-dashoffset: 0; fill: #e43f5a; } }
""", r"""
<svg width="600" height="200" viewBox="0 0 600 200">
  <text x="300" y="130" text-anchor="middle">描边文字</text>
</svg>
""", "")


@effect("文字", "数字滚动计数.htm")
def _():
    return page("数字滚动计数", r"""
body { font-family: 宋体, sans-serif; background: #f4f6fb; text-align: center; padding-top: 60px; }
.stat { display: inline-block; width: 170px; margin: 12px; padding: 24px 0; background: #fff; border-radius: 10px;
  box-shadow: 0 4px 14px rgba(60,80,150,0.12); }
.num { font-size: 38px; font-weight: bold; color: #3b5bdb; font-family: Arial, sans-serif; }
.label { color: #777; margin-top: 6px; }
button { margin-top: 30px; padding: 6px 20px; }
""", r"""
<div class="stat"><div class="num" data-to="128650">0</div><div class="label">累计访问</div></div>
<div class="stat"><div class="num" data-to="3721">0</div><div class="label">注册会员</div></div>
<div class="stat"><div class="num" data-to="986">0</div><div class="label">网页特效</div></div>
<br><button id="again">重新计数</button>
""", r"""
// 数字从零滚到目标值，先快后慢（缓动），并加上千分位逗号
function countUp(el) {
  var to = +el.getAttribute('data-to'), start = null, ms = 2000;
  function step(t) {
    if (start === null) start = t;
    var p = Math.min(1, (t - start) / ms);
    var eased = 1 - Math.pow(1 - p, 3);
    el.textContent = Math.round(to * eased).toLocaleString('zh-CN');
    if (p < 1) requestAnimationFrame(step);
  }
  requestAnimationFrame(step);
}
function all() { document.querySelectorAll('.num').forEach(countUp); }
document.getElementById('again').onclick = all;
all();
""")


# ------------------------------------------------------------------ 鼠标

@effect("鼠标", "点击冒出文字.htm")
def _():
    return page("点击冒出文字", r"""
html, body { margin: 0; height: 100%; font-family: 宋体, sans-serif; background: #fffaf0; overflow: hidden; user-select: none; }
.pop { position: absolute; font-weight: bold; pointer-events: none; white-space: nowrap;
  animation: up 1.2s ease-out forwards; }
@keyframes up { from { opacity: 1; transform: translate(-50%, 0) scale(1); } to { opacity: 0; transform: translate(-50%, -90px) scale(1.4); } }
p { padding: 20px; color: #998; }
""", r"""
<p>在页面上随便单击，点过的地方会冒出一个词，向上飘走。</p>
""", r"""
var words = ['吉祥', '快乐', '健康', '平安', '好运', '加油', '棒', '赞', '开心', '如意'];
var k = 0;
document.addEventListener('click', function (e) {
  var s = document.createElement('span');
  s.className = 'pop';
  s.textContent = words[k++ % words.length];
  s.style.left = e.pageX + 'px';
  s.style.top = (e.pageY - 20) + 'px';
  s.style.color = 'hsl(' + Math.floor(Math.random() * 360) + ',80%,50%)';
  s.style.fontSize = (16 + Math.random() * 10) + 'px';
  document.body.appendChild(s);
  // 动画放完就把它拿掉，点得再多页面也不会越来越重
  s.addEventListener('animationend', function () { s.remove(); });
});
""")


@effect("鼠标", "眼睛跟着鼠标.htm")
def _():
    return page("眼睛跟着鼠标", r"""
body { margin: 0; height: 100vh; background: #a0d8ef; display: flex; align-items: center; justify-content: center;
  flex-direction: column; font-family: 宋体, sans-serif; }
.face { width: 240px; height: 240px; border-radius: 50%; background: #ffd54f; position: relative; box-shadow: inset -10px -10px 0 #f6c026; }
.eye { position: absolute; top: 70px; width: 60px; height: 60px; border-radius: 50%; background: #fff; border: 3px solid #333; }
.eye.l { left: 50px; } .eye.r { right: 50px; }
.ball { position: absolute; left: 50%; top: 50%; width: 24px; height: 24px; margin: -12px 0 0 -12px; border-radius: 50%; background: #222; }
.mouth { position: absolute; left: 70px; bottom: 45px; width: 100px; height: 40px; border-bottom: 5px solid #333; border-radius: 0 0 50px 50px; }
p { color: #245; }
""", r"""
<div class="face"><div class="eye l"><div class="ball"></div></div><div class="eye r"><div class="ball"></div></div><div class="mouth"></div></div>
<p>晃动鼠标，它的眼珠会一直盯着你的鼠标看</p>
""", r"""
// 算出鼠标相对每只眼睛中心的角度，把眼珠沿这个方向推出一段距离
var eyes = document.querySelectorAll('.eye');
document.addEventListener('mousemove', function (e) {
  for (var i = 0; i < eyes.length; i++) {
    var r = eyes[i].getBoundingClientRect();
    var cx = r.left + r.width / 2, cy = r.top + r.height / 2;
    var a = Math.atan2(e.clientY - cy, e.clientX - cx);
    var d = Math.min(16, Math.hypot(e.clientX - cx, e.clientY - cy) / 8);
    eyes[i].firstChild.style.transform = 'translate(' + (Math.cos(a) * d).toFixed(1) + 'px,' + (Math.sin(a) * d).toFixed(1) + 'px)';
  }
});
""")


@effect("鼠标", "鼠标聚光灯.htm")
def _():
    return page("鼠标聚光灯", r"""
html, body { margin: 0; height: 100%; overflow: hidden; font-family: 宋体, sans-serif; }
#scene { position: absolute; inset: 0; background: linear-gradient(135deg, #ffecd2, #fcb69f); padding: 40px; box-sizing: border-box;
  display: flex; flex-direction: column; align-items: center; justify-content: center; text-align: center; }
#scene h1 { color: #b33; }
#scene p { font-size: 18px; line-height: 2; color: #533; }
/* 整页盖一层黑幕，中间用径向渐变挖出一个透明的圆，圆心跟着鼠标走 */
#dark { position: absolute; inset: 0; pointer-events: none;
  background: radial-gradient(circle 110px at var(--x, 50%) var(--y, 50%), transparent 0, transparent 90px, rgba(0,0,0,0.94) 110px); }
""", r"""
<div id="scene">
  <h1>寻宝游戏</h1>
  <p>黑暗里藏着一段话，用鼠标当手电筒照一照吧。</p>
  <p>恭喜你找到了：宝藏就在你的下一个网页里！</p>
  <p>滚动鼠标滚轮，可以把光圈调大或调小。</p>
</div>
<div id="dark"></div>
""", r"""
var dark = document.getElementById('dark'), size = 110;
document.addEventListener('mousemove', function (e) {
  dark.style.setProperty('--x', e.clientX + 'px');
  dark.style.setProperty('--y', e.clientY + 'px');
});
document.addEventListener('wheel', function (e) {
  size = Math.max(50, Math.min(300, size - e.deltaY * 0.2));
  dark.style.background = 'radial-gradient(circle ' + size + 'px at var(--x, 50%) var(--y, 50%), transparent 0, transparent ' +
    (size - 20) + 'px, rgba(0,0,0,0.94) ' + size + 'px)';
});
""")


@effect("鼠标", "自定义鼠标指针.htm")
def _():
    return page("自定义鼠标指针", r"""
html, body { margin: 0; height: 100%; background: #222831; font-family: 宋体, sans-serif; color: #eee; overflow: hidden; }
/* 指针图案用一段内嵌的 SVG 画出来，不需要单独的 .cur 文件 */
body { cursor: url("data:image/svg+xml;charset=utf-8,%3Csvg xmlns='http://www.w3.org/2000/svg' width='24' height='24'%3E%3Ccircle cx='12' cy='12' r='5' fill='%2300adb5'/%3E%3C/svg%3E") 12 12, auto; }
#ring { position: fixed; left: 0; top: 0; width: 40px; height: 40px; margin: -20px 0 0 -20px; border: 2px solid #00adb5;
  border-radius: 50%; pointer-events: none; transition: width 0.2s, height 0.2s, margin 0.2s, background 0.2s; }
#ring.big { width: 70px; height: 70px; margin: -35px 0 0 -35px; background: rgba(0,173,181,0.2); }
#ring.press { transform: scale(0.7); }
.links { padding: 60px; }
.links a { display: inline-block; margin: 20px; font-size: 22px; color: #eee; text-decoration: none; }
""", r"""
<div class="links"><p>鼠标变成了一个小圆点，外面一圈慢慢跟着；移到链接上圆圈会变大，按下会缩小。</p>
<a href="#">作品</a><a href="#">关于</a><a href="#">联系</a></div>
<div id="ring"></div>
""", r"""
var ring = document.getElementById('ring'), mx = 0, my = 0, rx = 0, ry = 0;
document.addEventListener('mousemove', function (e) { mx = e.clientX; my = e.clientY; });
document.addEventListener('mousedown', function () { ring.classList.add('press'); });
document.addEventListener('mouseup', function () { ring.classList.remove('press'); });
document.querySelectorAll('a').forEach(function (a) {
  a.addEventListener('mouseenter', function () { ring.classList.add('big'); });
  a.addEventListener('mouseleave', function () { ring.classList.remove('big'); });
  a.addEventListener('click', function (e) { e.preventDefault(); });
});
// 圆圈每帧只追上剩下距离的五分之一，于是有了拖在后面的手感
(function follow() {
  rx += (mx - rx) * 0.2; ry += (my - ry) * 0.2;
  ring.style.left = rx + 'px'; ring.style.top = ry + 'px';
  requestAnimationFrame(follow);
})();
""")


@effect("鼠标", "星星拖尾.htm")
def _():
    return page("星星拖尾", r"""
html, body { margin: 0; height: 100%; background: #0a0a23; overflow: hidden; }
canvas { display: block; }
p { position: absolute; top: 10px; width: 100%; text-align: center; color: #88a; font: 14px 宋体, sans-serif; pointer-events: none; }
""", r"""
<canvas id="c"></canvas>
<p>移动鼠标，洒下一路闪闪的小星星</p>
""", r"""
var cv = document.getElementById('c'), g = cv.getContext('2d'), stars = [];
function resize() { cv.width = window.innerWidth; cv.height = window.innerHeight; }
window.addEventListener('resize', resize);
resize();
// 五角星：外顶点和内顶点交替，共十个点
function star(x, y, r, rot) {
  g.beginPath();
  for (var i = 0; i < 10; i++) {
    var a = rot + i * Math.PI / 5, rr = (i % 2) ? r * 0.45 : r;
    g.lineTo(x + Math.cos(a) * rr, y + Math.sin(a) * rr);
  }
  g.closePath();
  g.fill();
}
document.addEventListener('mousemove', function (e) {
  for (var i = 0; i < 2; i++)
    stars.push({ x: e.clientX, y: e.clientY, vx: (Math.random() - 0.5) * 2, vy: Math.random() * 1.5 + 0.5,
                 r: 4 + Math.random() * 6, rot: Math.random() * 6, spin: (Math.random() - 0.5) * 0.2,
                 hue: 40 + Math.random() * 20, life: 1 });
});
function frame() {
  g.clearRect(0, 0, cv.width, cv.height);
  for (var i = stars.length - 1; i >= 0; i--) {
    var s = stars[i];
    s.x += s.vx; s.y += s.vy; s.rot += s.spin; s.life -= 0.02;
    if (s.life <= 0) { stars.splice(i, 1); continue; }
    g.fillStyle = 'hsla(' + s.hue + ',100%,65%,' + s.life.toFixed(2) + ')';
    star(s.x, s.y, s.r * s.life, s.rot);
  }
  requestAnimationFrame(frame);
}
frame();
""")


@effect("鼠标", "鼠标坐标十字线.htm")
def _():
    return page("鼠标坐标十字线", r"""
html, body { margin: 0; height: 100%; overflow: hidden; font-family: 宋体, sans-serif; cursor: crosshair;
  background-color: #fff; background-image: linear-gradient(#eef 1px, transparent 1px), linear-gradient(90deg, #eef 1px, transparent 1px);
  background-size: 20px 20px; }
#h, #v { position: fixed; background: #e74c3c; pointer-events: none; }
#h { left: 0; right: 0; height: 1px; } #v { top: 0; bottom: 0; width: 1px; }
#pos { position: fixed; padding: 2px 6px; background: #e74c3c; color: #fff; font-size: 12px; pointer-events: none; }
#log { position: fixed; right: 10px; bottom: 10px; background: rgba(255,255,255,0.9); border: 1px solid #ccc; padding: 6px 10px; font-size: 12px; }
""", r"""
<div id="h"></div><div id="v"></div><div id="pos">x: 0, y: 0</div>
<div id="log">单击记下坐标：<span id="marks">无</span></div>
""", r"""
// 做网页定位时用来量位置：十字线跟着鼠标，旁边标出坐标
var h = document.getElementById('h'), v = document.getElementById('v'), pos = document.getElementById('pos');
var marks = [];
document.addEventListener('mousemove', function (e) {
  h.style.top = e.clientY + 'px';
  v.style.left = e.clientX + 'px';
  pos.textContent = 'x: ' + e.clientX + ', y: ' + e.clientY;
  pos.style.left = (e.clientX + 10) + 'px';
  pos.style.top = (e.clientY + 10) + 'px';
});
document.addEventListener('click', function (e) {
  marks.push('(' + e.clientX + ',' + e.clientY + ')');
  if (marks.length > 4) marks.shift();
  document.getElementById('marks').textContent = marks.join(' ');
});
""")


@effect("鼠标", "磁吸按钮.htm")
def _():
    return page("磁吸按钮", r"""
body { margin: 0; height: 100vh; background: #f0f0f0; display: flex; align-items: center; justify-content: center;
  font-family: 宋体, sans-serif; }
.mag { margin: 30px; padding: 18px 36px; border: none; border-radius: 30px; font-size: 17px; color: #fff; cursor: pointer;
  transition: transform 0.25s ease-out; }
.mag span { display: inline-block; transition: transform 0.25s ease-out; pointer-events: none; }
.b1 { background: #6c5ce7; } .b2 { background: #00b894; } .b3 { background: #e17055; }
#out { position: fixed; bottom: 30px; width: 100%; text-align: center; color: #777; }
""", r"""
<button class="mag b1"><span>立即注册</span></button>
<button class="mag b2"><span>了解更多</span></button>
<button class="mag b3"><span>联系我们</span></button>
<div id="out">鼠标靠近按钮，按钮会被“吸”过来</div>
""", r"""
// 鼠标进入按钮周围八十像素的范围，按钮就朝鼠标偏过去一部分，里面的字偏得更多
var buttons = document.querySelectorAll('.mag');
document.addEventListener('mousemove', function (e) {
  buttons.forEach(function (b) {
    var r = b.getBoundingClientRect();
    var dx = e.clientX - (r.left + r.width / 2), dy = e.clientY - (r.top + r.height / 2);
    var near = Math.abs(dx) < r.width / 2 + 80 && Math.abs(dy) < r.height / 2 + 80;
    b.style.transform = near ? 'translate(' + (dx * 0.3).toFixed(1) + 'px,' + (dy * 0.3).toFixed(1) + 'px)' : '';
    b.firstChild.style.transform = near ? 'translate(' + (dx * 0.15).toFixed(1) + 'px,' + (dy * 0.15).toFixed(1) + 'px)' : '';
  });
});
buttons.forEach(function (b) {
  b.onclick = function () { document.getElementById('out').textContent = '你点了：' + b.textContent; };
});
""")


# ------------------------------------------------------------------ a few more

@effect("菜单", "底部标签栏.htm")
def _():
    return page("底部标签栏", r"""
body { margin: 0; height: 100vh; background: #f4f4f8; font-family: 宋体, sans-serif; }
#screen { padding: 30px; font-size: 20px; color: #445; text-align: center; }
#tabbar { position: fixed; left: 0; right: 0; bottom: 0; height: 64px; background: #fff; display: flex;
  box-shadow: 0 -2px 10px rgba(0,0,0,0.08); }
#tabbar div { flex: 1; display: flex; flex-direction: column; align-items: center; justify-content: center; font-size: 12px;
  color: #999; cursor: pointer; transition: color 0.3s; }
#tabbar svg { width: 24px; height: 24px; fill: currentColor; margin-bottom: 3px; transition: transform 0.3s; }
#tabbar div.on { color: #ff4757; }
#tabbar div.on svg { transform: translateY(-4px) scale(1.15); }
#dot { position: absolute; top: 0; height: 3px; background: #ff4757; transition: left 0.3s; }
""", r"""
<div id="screen">首页</div>
<!-- 图标是内嵌的 SVG，颜色跟着文字走 -->
<div id="tabbar">
  <div class="on"><svg viewBox="0 0 24 24"><path d="M12 3l9 8h-3v9h-5v-6h-2v6H6v-9H3z"/></svg>首页</div>
  <div><svg viewBox="0 0 24 24"><path d="M10 3a7 7 0 015.6 11.2l5 5-1.4 1.4-5-5A7 7 0 1110 3zm0 2a5 5 0 100 10 5 5 0 000-10z"/></svg>发现</div>
  <div><svg viewBox="0 0 24 24"><path d="M4 4h16v12H7l-3 3z"/></svg>消息</div>
  <div><svg viewBox="0 0 24 24"><circle cx="12" cy="8" r="4"/><path d="M4 21c0-4.4 3.6-7 8-7s8 2.6 8 7z"/></svg>我的</div>
  <i id="dot"></i>
</div>
""", r"""
var tabs = document.querySelectorAll('#tabbar div'), dot = document.getElementById('dot');
function pick(k) {
  for (var i = 0; i < tabs.length; i++) tabs[i].className = (i == k) ? 'on' : '';
  dot.style.left = tabs[k].offsetLeft + 'px';
  dot.style.width = tabs[k].offsetWidth + 'px';
  document.getElementById('screen').textContent = tabs[k].textContent;
}
for (var i = 0; i < tabs.length; i++) tabs[i].onclick = (function (k) { return function () { pick(k); }; })(i);
window.addEventListener('resize', function () {
  for (var i = 0; i < tabs.length; i++) if (tabs[i].className) pick(i);
});
pick(0);
""")


@effect("图片", "滚轮缩放图片.htm")
def _():
    return page("滚轮缩放图片", r"""
body { margin: 0; font-family: 宋体, sans-serif; background: #111; color: #aaa; text-align: center; }
#view { width: 480px; height: 300px; margin: 30px auto 10px; overflow: hidden; border: 1px solid #444; cursor: grab; position: relative; }
#view.drag { cursor: grabbing; }
#pic { position: absolute; left: 0; top: 0; width: 480px; height: 300px; transform-origin: 0 0; user-select: none; }
#zoom { color: #fff; }
""", r"""
<div id="view"><img id="pic" draggable="false"></div>
<div>滚动鼠标滚轮缩放（以鼠标所在处为中心），按住拖动平移，双击复原。缩放：<span id="zoom">100%</span></div>
""", PIC_JS + r"""
var view = document.getElementById('view'), pic = document.getElementById('pic');
pic.src = makePicture('#373b44', '#4286f4', '滚轮缩放');
var scale = 1, x = 0, y = 0, drag = null;
function apply() {
  pic.style.transform = 'translate(' + x + 'px,' + y + 'px) scale(' + scale + ')';
  document.getElementById('zoom').textContent = Math.round(scale * 100) + '%';
}
// 缩放前后让鼠标下的那一点保持不动
view.addEventListener('wheel', function (e) {
  e.preventDefault();
  var r = view.getBoundingClientRect(), mx = e.clientX - r.left, my = e.clientY - r.top;
  var k = e.deltaY < 0 ? 1.15 : 1 / 1.15;
  var s = Math.max(1, Math.min(8, scale * k));
  x = mx - (mx - x) * s / scale; y = my - (my - y) * s / scale;
  scale = s;
  if (scale == 1) { x = 0; y = 0; }
  apply();
}, { passive: false });
view.onmousedown = function (e) { drag = { x: e.clientX - x, y: e.clientY - y }; view.className = 'drag'; };
document.onmousemove = function (e) { if (drag) { x = e.clientX - drag.x; y = e.clientY - drag.y; apply(); } };
document.onmouseup = function () { drag = null; view.className = ''; };
view.ondblclick = function () { scale = 1; x = y = 0; apply(); };
apply();
""")


@effect("文字", "弹跳出场文字.htm")
def _():
    return page("弹跳出场文字", r"""
body { margin: 0; height: 100vh; background: #2f3542; display: flex; align-items: center; justify-content: center;
  flex-direction: column; font-family: 黑体, sans-serif; }
#t span { display: inline-block; font-size: 54px; font-weight: bold; color: #ffa502; opacity: 0;
  animation: pop 0.7s cubic-bezier(.2,1.8,.4,1) forwards; }
@keyframes pop { from { opacity: 0; transform: translateY(-80px) scale(0.3) rotate(-30deg); }
  to { opacity: 1; transform: none; } }
button { margin-top: 40px; padding: 6px 22px; background: #ffa502; border: none; color: #2f3542; font-size: 15px; cursor: pointer; }
""", r"""
<div id="t">热烈欢迎新同学</div>
<button id="again">再播一遍</button>
""", r"""
// 拆成单个的字，每个字的动画晚一点开始，就一个接一个地蹦出来
var t = document.getElementById('t'), text = t.textContent;
function play() {
  t.innerHTML = '';
  for (var i = 0; i < text.length; i++) {
    var s = document.createElement('span');
    s.textContent = text.charAt(i);
    s.style.animationDelay = (i * 0.12) + 's';
    s.style.color = 'hsl(' + (30 + i * 25) + ',100%,55%)';
    t.appendChild(s);
  }
}
document.getElementById('again').onclick = play;
play();
""")


@effect("鼠标", "鼠标画板.htm")
def _():
    return page("鼠标画板", r"""
body { margin: 0; font-family: 宋体, sans-serif; background: #ddd; user-select: none; }
#tools { padding: 8px 12px; background: #555; color: #fff; font-size: 13px; }
#tools span { display: inline-block; width: 22px; height: 22px; border-radius: 50%; margin: 0 4px; vertical-align: middle;
  cursor: pointer; border: 2px solid transparent; }
#tools span.on { border-color: #fff; }
#tools button { margin-left: 12px; }
canvas { display: block; background: #fff; margin: 10px auto; box-shadow: 0 2px 8px rgba(0,0,0,0.3); cursor: crosshair; }
""", r"""
<div id="tools">颜色：<span style="background:#000" class="on"></span><span style="background:#e74c3c"></span><span style="background:#27ae60"></span><span style="background:#2980b9"></span><span style="background:#f39c12"></span>
  粗细：<input type="range" id="size" min="1" max="20" value="4"><button id="clear">清空</button></div>
<canvas id="board" width="640" height="420"></canvas>
""", r"""
// 按住鼠标左键在白纸上画；线段两端画成圆头，快速移动也连得起来
var cv = document.getElementById('board'), g = cv.getContext('2d');
var colour = '#000', down = false, lx = 0, ly = 0;
g.lineCap = 'round'; g.lineJoin = 'round';
g.font = '18px 宋体, sans-serif'; g.fillStyle = '#bbb';
g.fillText('按住鼠标在这里画画', 240, 210);
function at(e) { var r = cv.getBoundingClientRect(); return [e.clientX - r.left, e.clientY - r.top]; }
cv.onmousedown = function (e) { down = true; var p = at(e); lx = p[0]; ly = p[1]; dot(lx, ly); };
document.onmouseup = function () { down = false; };
cv.onmousemove = function (e) {
  if (!down) return;
  var p = at(e);
  g.strokeStyle = colour;
  g.lineWidth = document.getElementById('size').value;
  g.beginPath(); g.moveTo(lx, ly); g.lineTo(p[0], p[1]); g.stroke();
  lx = p[0]; ly = p[1];
};
function dot(x, y) {
  g.fillStyle = colour;
  g.beginPath(); g.arc(x, y, document.getElementById('size').value / 2, 0, Math.PI * 2); g.fill();
}
var swatches = document.querySelectorAll('#tools span');
swatches.forEach(function (s) {
  s.onclick = function () {
    swatches.forEach(function (o) { o.className = ''; });
    s.className = 'on';
    colour = s.style.background;
  };
});
document.getElementById('clear').onclick = function () { g.clearRect(0, 0, cv.width, cv.height); };
""")

// browser-test.js: the game's page in Debian's chromium, headless, at a phone's viewport (412 × 915 points, touch,
// 2.6 pixels a point), online: the first start's tutorial played to the win by taps, the progress kept through a
// reload, a picture level's unfinished board restored by one, a photo taken through the page's file input, and the
// notices of a browser that cannot keep the progress. Every start passes the loading screen; the advertisements
// that come are closed by their Close, as a player closes them.
//
//   node tests/web/browser-test.js [--page DIR] [--sim PROGRAM] [--chromium PROGRAM] [--shots DIR]
//
// DIR holds slidewood.html (build-web/); PROGRAM is slidewood-sim, which reads the store the page saved. The page
// is served by Python's http.server on 127.0.0.1. Prints the time from navigation to the first frame and the
// page's transfer size; exits with 1 when a check fails.
'use strict';

const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {decodePng, encodePng} = require('./png');

const root = path.resolve(__dirname, '..', '..');
// Where scripts/test-web.sh installs it, or anywhere Node looks.
const puppeteer = require(require.resolve('puppeteer-core', {paths: [path.join(root, 'build-web', 'npm')]}));
const options = {page: path.join(root, 'build-web'), sim: path.join(root, 'build', 'bin', 'slidewood-sim'),
                 chromium: '/usr/bin/chromium', shots: ''};
for (let i = 2; i + 1 < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];

const phone = {width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true};
const userAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36';

function brightness([r, g, b]) {
  return 0.3 * r + 0.59 * g + 0.11 * b;
}

// The centres of three light faces in a row along a line, a narrow dark seam apart (a 3 × 3 board's tiles), from
// `light(t)` at t = 0 … length - 1; nothing when the line shows none.
function threeFaces(light, length) {
  const runs = [];
  for (let t = 0, start = -1; t <= length; ++t) {
    const isLight = t < length && light(t);
    if (isLight && start < 0) start = t;
    if (!isLight && start >= 0) {
      runs.push([start, t]);
      start = -1;
    }
  }
  for (let i = 0; i + 2 < runs.length; ++i) {
    const three = runs.slice(i, i + 3);
    const centres = three.map(([a, b]) => (a + b) / 2);
    const spacing = (centres[2] - centres[0]) / 2;
    const even = Math.abs(centres[1] - centres[0] - spacing) < 3;
    const faces = three.every(([a, b]) => b - a > 0.85 * spacing && b - a < spacing);
    if (even && faces && spacing > 40) return centres;
  }
  return null;
}

// The answer most of the lines give (centres within 3 points of each other count as one).
function mostGiven(answers) {
  const votes = new Map();
  for (const centres of answers.filter(Boolean)) {
    const key = centres.map(c => Math.round(c / 3)).join(' ');
    const entry = votes.get(key) || {centres, count: 0};
    entry.count++;
    votes.set(key, entry);
  }
  let best = null;
  votes.forEach(entry => {
    if (!best || entry.count > best.count) best = entry;
  });
  return best && best.count >= 3 ? best.centres : null;
}

// Where a 3 × 3 board's cells are in a shot, found from its tiles' faces, whatever shape the screen gives the
// board: the rows as most vertical lines through a column of tiles see them, the columns likewise.
function findBoard(image) {
  const light = (x, y) => brightness(image.pixel(x, y)) > 0.3;
  const lines = (count, scan) => Array.from({length: Math.floor(count / 2) - 2}, (_, i) => scan(2 + 2 * i));
  const rows = mostGiven(lines(phone.width, x => threeFaces(y => light(x, y), phone.height)));
  const columns = mostGiven(lines(phone.height, y => threeFaces(x => light(x, y), phone.width)));
  const square = rows && columns && Math.abs((rows[2] - rows[0]) - (columns[2] - columns[0])) < 8;
  assert.ok(square, 'no 3 × 3 board in the shot');
  const spacing = (columns[2] - columns[0]) / 2;
  // A point of a cell's face off its number (the middle of a classic tile, the upper left of a picture's).
  const face = (column, row) => ({x: columns[column] + 0.38 * spacing, y: rows[row] + 0.38 * spacing});
  return {cell: (column, row) => ({x: columns[column], y: rows[row]}), face, spacing};
}

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// Python's static server on a free port of 127.0.0.1; answers it and its address.
function serve(folder) {
  const server = childProcess.spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory',
                                                folder, '0'], {stdio: ['ignore', 'pipe', 'ignore']});
  return new Promise((resolve, reject) => {
    let said = '';
    server.stdout.on('data', chunk => {
      said += chunk;
      const port = /port (\d+)/.exec(said);
      if (port) resolve({server, address: 'http://127.0.0.1:' + port[1] + '/slidewood.html'});
    });
    server.on('exit', code => reject(new Error('the web server ended with ' + code)));
  });
}

// A browser of its own, with a fresh profile: a new phone, as far as the page can tell.
async function openBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'slidewood-browser-'));
  const browser = await puppeteer.launch({
    executablePath: options.chromium,
    headless: true,
    userDataDir: profile,
    // As root the sandbox cannot start; without a graphics card WebGL needs the software rasteriser, asked for.
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--no-first-run', '--no-default-browser-check'],
  });
  const page = await browser.newPage();
  await page.emulate({viewport: phone, userAgent});
  // The phone is online: the sites the connectivity check reaches answer it, as they would through a phone's
  // network (this machine has none). The page's own files come from its server.
  await page.setRequestInterception(true);
  page.on('request', request => request.url().startsWith('https://') ? request.respond({status: 204}) :
                                                                       request.continue());
  const problems = [];
  page.on('pageerror', error => problems.push(error.message));
  page.on('console', message => {
    if (/Aborted|stopped/.test(message.text())) problems.push(message.text());
  });
  return {browser, page, problems, close: async () => {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }};
}

// Until the page shows its first frame; answers its time after navigation, in milliseconds.
async function firstFrame(page) {
  await page.waitForFunction(() => window.Module && Module.firstFrameMs, {timeout: 30000});
  return page.evaluate(() => Module.firstFrameMs);
}

// A full-screen advertisement's green "Close" (an app-open one's "Continue"), shown once its count-down has run out:
// a point of the button left of its word (at its place on the 412 × 915 page).
const adClose = {x: 125, y: 808};

function isGreen([r, g, b]) {
  return g > r + 0.1 && g > b + 0.1;
}

// Until a full-screen advertisement's Close (or Continue) shows, for at most `ms`, and then closes it by a tap, as a
// player would. Answers whether one came.
async function closeAdvertisement(page, name, ms) {
  const deadline = Date.now() + ms;
  while (Date.now() < deadline) {
    if (isGreen((await shot(page, name)).pixel(adClose.x, adClose.y))) {
      await tap(page, adClose);
      return true;
    }
    await sleep(250);
  }
  return false;
}

// Until the game scene has taken over from the loading screen. From the second start an app-open advertisement
// may hold the loading screen: it is closed as a player closes it, by its Continue once that shows. Answers
// whether one came.
async function toTheGame(page, name) {
  await firstFrame(page);
  let advertisement = false;
  const deadline = Date.now() + 60000;
  while (!await page.evaluate(() => Module.gameFrameMs > 0)) {
    assert.ok(Date.now() < deadline, 'the game scene never came');
    advertisement = await closeAdvertisement(page, name + '-loading', 250) || advertisement;
  }
  return advertisement;
}

// Lets the game run `ms` of its own time: real time, and enough frames for it (a frame counts at most 0.1 s of
// game time, and a headless browser without a graphics card may show fewer than ten a second).
async function play(page, ms) {
  const start = await page.evaluate(() => Module.frames);
  await sleep(ms);
  await page.waitForFunction(frames => Module.frames >= frames, {timeout: 60000, polling: 50}, start + Math.ceil(ms / 100));
}

// Until every change of the data folder is in the browser's storage.
async function saved(page) {
  await page.waitForFunction(() => Module.storage && Module.storage() === 'saved', {timeout: 30000, polling: 50});
}

async function shot(page, name) {
  const bytes = await page.screenshot({type: 'png'});
  if (options.shots) {
    fs.mkdirSync(options.shots, {recursive: true});
    fs.writeFileSync(path.join(options.shots, name + '.png'), bytes);
  }
  const image = decodePng(Buffer.from(bytes));
  const scale = image.width / phone.width;
  return {pixel: (x, y) => image.at(x * scale, y * scale)};
}

async function tap(page, point) {
  await page.touchscreen.tap(point.x, point.y);
}

// The files of the page's data folder whose names begin with `prefix`, as the browser keeps them (emscripten's
// IndexedDB file system), by name. Only those are read out of the page: its other files (the promotion's
// pictures among them) would make the answer slow to pass.
async function storedFiles(page, prefix) {
  const files = await page.evaluate(prefix => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      // Both answers, in whichever order they come: the values take longer once the folder holds pictures.
      const store = open.result.transaction('FILE_DATA').objectStore('FILE_DATA');
      const all = store.getAll(), keys = store.getAllKeys();
      const wanted = (key, contents) => contents && key.split('/').pop().startsWith(prefix);
      let answered = 0;
      const done = () => ++answered === 2 && resolve(keys.result.map((key, i) => [
        key, wanted(key, all.result[i].contents) ? Array.from(all.result[i].contents) : null]));
      all.onsuccess = keys.onsuccess = done;
      all.onerror = () => reject(all.error);
      keys.onerror = () => reject(keys.error);
    };
  }), prefix);
  return Object.fromEntries(files.filter(([, bytes]) => bytes).map(([key, bytes]) => [path.basename(key),
                                                                                       Buffer.from(bytes)]));
}

// What slidewood-sim prints for `command` on a copy of the store the page saved.
async function simOnStore(page, command) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'slidewood-store-'));
  try {
    for (const [name, bytes] of Object.entries(await storedFiles(page, 'slidewood.db')))
      fs.writeFileSync(path.join(folder, name), bytes);
    return childProcess.execFileSync(options.sim, ['--store', path.join(folder, 'slidewood.db'), '-'],
                                     {input: command + '\n'}).toString();
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// The mean colour of a patch of cell (column, row) of the board `grid`, off its number.
function cellColour(image, grid, column, row) {
  const at = grid.face(column, row);
  const sum = [0, 0, 0];
  for (let dy = -5; dy <= 5; ++dy)
    for (let dx = -5; dx <= 5; ++dx) {
      const c = image.pixel(at.x + dx, at.y + dy);
      for (let k = 0; k < 3; ++k) sum[k] += c[k] / 121;
    }
  return sum;
}

// What a 3 × 3 board shows, cell by cell, and where its empty cell (the dark bed of the frame) is.
function boardOf(image, grid) {
  const colours = [];
  for (let row = 0; row < 3; ++row)
    for (let column = 0; column < 3; ++column) colours.push(cellColour(image, grid, column, row));
  const brightest = colours.map(brightness);
  const empty = brightest.indexOf(Math.min.apply(null, brightest));
  return {colours, empty};
}

function sameBoard(a, b) {
  return a.empty === b.empty && a.colours.every((c, i) => c.every((v, k) => Math.abs(v - b.colours[i][k]) < 0.04));
}

function describe(board) {
  return 'empty cell ' + board.empty + ', cells ' +
         board.colours.map(c => c.map(v => v.toFixed(2)).join('/')).join(' ');
}

async function tutorialToTheWin(address) {
  const {page, problems, close} = await openBrowser();
  try {
    await page.goto(address);
    const firstFrameMs = await firstFrame(page);
    // The page's own files (the connectivity check's requests to other sites are not the page's).
    const files = await page.evaluate(() => performance.getEntriesByType('navigation')
      .concat(performance.getEntriesByType('resource'))
      .filter(entry => entry.name.startsWith(location.origin))
      .map(entry => [new URL(entry.name).pathname.slice(1), entry.transferSize]));
    const total = files.reduce((sum, file) => sum + file[1], 0);
    console.log('first frame ' + Math.round(firstFrameMs) + ' ms after navigation');
    assert.strictEqual(await toTheGame(page, 'tutorial'), false, 'the first start opened with an advertisement');
    const game = await page.evaluate(() => [Module.gameFrameMs, Module.gameFrame]);
    console.log('game scene ' + Math.round(game[0]) + ' ms after navigation, frame ' + game[1]);
    console.log('transfer size ' + (total / 1024 / 1024).toFixed(2) + ' MB: ' +
                files.map(file => file[0] + ' ' + Math.round(file[1] / 1024) + ' KB').join(', '));
    // The first start's 3 × 3 board: empty, 2, 3 / 1, 4, 5 / 7, 8, 6, solved by the tutorial's three taps.
    await play(page, 1500);
    const start = await shot(page, 'tutorial-start');
    const {cell, face} = findBoard(start);
    const bed = brightness(start.pixel(cell(0, 0).x, cell(0, 0).y));
    const wood = brightness(start.pixel(face(2, 1).x, face(2, 1).y));
    assert.ok(wood > bed + 0.3, 'the board is not drawn: bed ' + bed + ', tile ' + wood);
    await tap(page, cell(0, 1));  // 1 up
    await play(page, 1000);
    await tap(page, cell(2, 1));  // 5 left, carrying 4
    await play(page, 1000);
    const beforeLast = await shot(page, 'tutorial-before-last');
    assert.ok(brightness(beforeLast.pixel(face(2, 1).x, face(2, 1).y)) < bed + 0.1,
              'the taps did not move the tiles');
    await tap(page, cell(2, 2));  // 6 up: solved
    await play(page, 3000);
    // The win panel over the foot of the screen, above the banner: its wood where the table was, its green "Next
    // level" button (at their places on the 412 × 915 page).
    const won = await shot(page, 'tutorial-won');
    const panel = {x: 90, y: 790}, next = {x: 206, y: 808};
    assert.ok(brightness(won.pixel(panel.x, panel.y)) > brightness(beforeLast.pixel(panel.x, panel.y)) + 0.25,
              'no win panel: ' + won.pixel(panel.x, panel.y));
    assert.ok(isGreen(won.pixel(next.x, next.y)), 'no "Next level" button: ' + won.pixel(next.x, next.y));
    await saved(page);

    // A returning player opens on the home screen, with no board and no tutorial.
    await page.reload();
    console.log('second start: ' + (await toTheGame(page, 'returning') ? 'an' : 'no') + ' app-open advertisement');
    await play(page, 1500);
    const home = await shot(page, 'returning');
    assert.throws(() => findBoard(home), /no 3 × 3 board/, 'the reloaded page opens the tutorial again');
    const progress = await simOnStore(page, 'print progress classic');
    assert.ok(/\{"level":1,"col":3,"row":3,"bestTime":\d+,"isDone":true,"isUnlock":true\}/.test(progress),
              'level 1 is not won after the reload: ' + progress.slice(0, 300));
    assert.ok(progress.includes('{"level":2,"col":3,"row":3,"bestTime":0,"isDone":false,"isUnlock":true}'),
              'level 2 is not unlocked after the reload: ' + progress.slice(0, 300));
    assert.strictEqual(await page.evaluate(() => document.getElementById('notice').hidden), true,
                       'a notice shows: ' + await page.evaluate(() => document.getElementById('notice').textContent));

    // The settings panel shows the promoted banner that the game painted into the page's own files: along a line
    // through it the colours keep changing, where the plain panel would show a few shades of wood.
    await tap(page, {x: 46, y: 825});
    await play(page, 800);
    const settings = await shot(page, 'settings-banner');
    const colours = new Set();
    for (let x = 80; x < 330; x += 3) {
      const c = settings.pixel(x, 526);
      colours.add(c.map(v => Math.floor(v * 31)).join(" "));
    }
    assert.ok(colours.size > 12, 'no promoted banner in the settings panel: ' + colours.size + ' colours');
    assert.deepStrictEqual(problems, []);
  } finally {
    await close();
  }
}

// A picture level (opened as the desktop's --picture opens it) played three moves in, the page reloaded at once
// (its unfinished board is stored as the page goes), and the level opened again with its board as it was.
async function pictureBoardThroughAReload(address) {
  const {page, problems, close} = await openBrowser();
  try {
    await page.goto(address + '?picture=3x3&seed=1');
    await toTheGame(page, 'picture');
    await play(page, 2000);
    const first = await shot(page, 'picture-start');
    const grid = findBoard(first);
    let board = boardOf(first, grid);
    const shuffled = board;
    let before = -1;
    for (let move = 0; move < 3; ++move) {
      // A tile beside the empty cell slides into it; never straight back.
      const column = board.empty % 3, row = Math.floor(board.empty / 3);
      const next = [[column - 1, row], [column + 1, row], [column, row - 1], [column, row + 1]]
        .filter(([c, r]) => c >= 0 && c < 3 && r >= 0 && r < 3 && r * 3 + c !== before)[0];
      before = board.empty;
      await tap(page, grid.cell(next[0], next[1]));
      await play(page, 1000);
      board = boardOf(await shot(page, 'picture-move-' + (move + 1)), grid);
      assert.strictEqual(board.empty, next[1] * 3 + next[0], 'the tap did not move a tile: ' + describe(board));
    }
    assert.ok(!sameBoard(board, shuffled), 'three moves left the board as shuffled');
    await page.reload();
    // From the second start, online, the game opens with an app-open advertisement (the run's seed fills it).
    assert.ok(await toTheGame(page, 'picture-reloaded'), 'the second start opened without an advertisement');
    await play(page, 2000);
    const restored = boardOf(await shot(page, 'picture-restored'), grid);
    assert.ok(sameBoard(restored, board), 'the board is not restored:\n  before ' + describe(board) + '\n  after  ' +
                                         describe(restored));
    assert.ok((await simOnStore(page, 'print save picture')).includes('"isSave":true'), 'no board is stored');
    assert.deepStrictEqual(problems, []);
  } finally {
    await close();
  }
}

// The gallery is the page's file input: the file chosen there opens in the cropper.
async function photoThroughTheFileInput(address) {
  const {page, problems, close} = await openBrowser();
  const photo = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'slidewood-photo-')), 'magenta.png');
  try {
    fs.writeFileSync(photo, encodePng(600, 800, () => [230, 20, 200]));
    await page.goto(address + '?level=1&seed=1');
    await toTheGame(page, 'photo');
    await play(page, 1500);
    // The buttons at their places on the 412 × 915 page.
    await tap(page, {x: 37, y: 40});  // Home
    // The first interstitial of a start shows at once (the run's seed fills it).
    assert.ok(await closeAdvertisement(page, 'photo-interstitial', 8000), 'leaving the level showed no interstitial');
    await play(page, 1500);
    await tap(page, {x: 206, y: 579});  // My photo
    await play(page, 1500);
    const centre = {x: phone.width / 2, y: phone.height / 2};
    const isMagenta = ([r, g, b]) => r > 0.7 && b > 0.6 && g < r - 0.4;
    assert.ok(!isMagenta((await shot(page, 'photo-panel')).pixel(centre.x, centre.y)));
    const [chooser] = await Promise.all([page.waitForFileChooser({timeout: 20000}),
                                         tap(page, {x: 206, y: 467})]);  // Gallery
    await chooser.accept([photo]);
    await play(page, 2000);
    const cropper = await shot(page, 'photo-cropper');
    assert.ok(isMagenta(cropper.pixel(centre.x, centre.y)),
              'the chosen photo is not in the cropper: ' + cropper.pixel(centre.x, centre.y));
    assert.deepStrictEqual(problems, []);
  } finally {
    await close();
    fs.rmSync(path.dirname(photo), {recursive: true, force: true});
  }
}

// Without IndexedDB, and in a second tab of the game, a notice says that the progress is not kept; the game plays.
async function notKeptNotices(address) {
  const {browser, page, problems, close} = await openBrowser();
  try {
    const noticeOf = async p => {
      await firstFrame(p);
      return p.evaluate(() => [Module.storage(), document.getElementById('notice').hidden,
                               document.getElementById('notice').textContent]);
    };
    await page.goto(address);
    await firstFrame(page);
    // Kept in the browser's storage, and no notice; the game may write again at any frame after "saved" (its
    // analytics, its settings), so the state is read once, as it reaches "saved".
    await saved(page);
    const [, firstHidden, firstText] = await noticeOf(page);
    assert.deepStrictEqual([firstHidden, firstText], [true, '']);
    const second = await browser.newPage();
    await second.emulate({viewport: phone, userAgent});
    await second.goto(address);
    const [storage, hidden, text] = await noticeOf(second);
    assert.strictEqual(storage, 'memory');
    assert.ok(!hidden && /another tab/.test(text), 'a second tab says nothing: ' + text);
    await second.close();

    const blocked = await browser.newPage();
    await blocked.emulate({viewport: phone, userAgent});
    await blocked.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', {get: () => undefined}));
    await page.close();  // the first tab lets the folder go
    await blocked.goto(address);
    const [blockedStorage, blockedHidden, blockedText] = await noticeOf(blocked);
    assert.strictEqual(blockedStorage, 'memory');
    assert.ok(!blockedHidden && /does not keep/.test(blockedText), 'a browser without storage says nothing: ' +
              blockedText);
    assert.deepStrictEqual(problems, []);
  } finally {
    await close();
  }
}

async function main() {
  const {server, address} = await serve(options.page);
  try {
    await tutorialToTheWin(address);
    await pictureBoardThroughAReload(address);
    await photoThroughTheFileInput(address);
    await notKeptNotices(address);
  } finally {
    server.kill();
  }
  console.log('browser test passed');
}

main().catch(error => {
  console.error(error.stack || error);
  process.exit(1);
});

// The web build played in headless Chromium as a 412x915 phone with touch at DPR 2. One case a
// run (ctest runs each as a test of its own):
//   node tests/web/browser.test.mjs --case NAME --site build/web/site --tools DIR
// Every wait is on the page's frame counter or the game's report, with a generous deadline; no
// case depends on how fast the machine draws.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import * as h from "./harness.mjs";

const kSource = join(dirname(fileURLToPath(import.meta.url)), "..", "..");

// Places on the 412x915 begin screen, in CSS pixels.
const kOffice = [206, 520];     // the office: TAP TO START, and where a hold works
const kStore = [44, 403];       // the Store button
const kHome = [44, 481];        // the Home button
const kEnergyCard = [75, 817];  // the first upgrade card (120 at level 1)
const kStoreClose = [379, 383];
const kStoreGift = [299, 846];  // FREE GIFT +800
const kHomeWork = [58, 846];    // the home's Work button: back to the office
const kPause = [34, 38];        // the pause button in play
const kNotSaving = "Another Corner Office is running: this one is not saving";
const kCannotRun = "This browser cannot run Corner Office: ";
const kWaitingFrameRate = 15;  // the begin screen's idle motion, frames a second

async function startPlay(page) {
  await h.tap(page, ...kOffice);
  return h.reportUntil(page, (r) => r.status === "Gaming" && r.views.includes("GamingPanel"), "play to start");
}

// Holds on the office for rFrames frames; the report while still held.
async function hold(page, count) {
  await h.touchDown(page, ...kOffice);
  await h.moreFrames(page, count);
  const held = await h.report(page);
  await h.touchUp(page);
  return held;
}

// Money from the store's free gift, back on the begin screen.
async function takeGift(page) {
  const before = (await h.report(page)).money;
  await h.tap(page, ...kStore);
  await h.reportUntil(page, (r) => r.views.includes("StorePanel"), "the store to open");
  await h.moreFrames(page, 30);  // its opening tween
  await h.tap(page, ...kStoreGift);
  const after = await h.reportUntil(page, (r) => r.money > before, "the gift's money");
  await h.tap(page, ...kStoreClose);
  await h.reportUntil(page, (r) => r.views.includes("BeginPanel") && !r.views.includes("StorePanel"), "the store to close");
  return after.money;
}

// Until the page has copied the saved game to IndexedDB after now.
async function saved(page) {
  const syncs = await page.evaluate(() => Module.coSyncs);
  await page.waitForFunction((n) => Module.coSyncs > n, { timeout: h.kWaitMs, polling: 50 }, syncs);
}

// The run's standing notices, which the begin screen shows.
async function notices(page) {
  return (await h.report(page)).notices;
}

// Whether the row y of the screenshot is one colour across [x0, x1) (the pillarbox's sky is a
// vertical gradient: one colour along a row).
function rowIsPlain(shot, y, x0, x1) {
  const [r, g, b] = shot.pixel(x0, y);
  for (let x = x0; x < x1; ++x) {
    const [r2, g2, b2] = shot.pixel(x, y);
    if (Math.abs(r2 - r) + Math.abs(g2 - g) + Math.abs(b2 - b) > 6) return false;
  }
  return true;
}

// Frames run and frames drawn by the game over rSeconds of the page's own time.
async function framesOver(page, seconds) {
  const count = () => page.evaluate(() => [Module.coFrames, Module.coFramesDrawn]);
  const [run0, drawn0] = await count();
  await page.evaluate((ms) => new Promise((done) => setTimeout(done, ms)), seconds * 1000);
  const [run1, drawn1] = await count();
  return { run: run1 - run0, drawn: drawn1 - drawn0 };
}

// The built site copied, to be changed as a new build would change it.
function siteCopy(site) {
  const folder = mkdtempSync(join(tmpdir(), "corneroffice-site-"));
  cpSync(site, folder, { recursive: true });
  return folder;
}

const cases = {
  // The loading screen ends on the begin screen.
  async "begin-screen"(s) {
    const page = await h.openGame(s);
    const r = await h.reportUntil(page, (r) => r.views.includes("BeginPanel"), "the begin screen");
    assert.equal(r.status, "None");
    assert.ok(await page.evaluate(() => document.getElementById("loading").classList.contains("done")),
              "the loading screen is still over the game");
    assert.equal(await page.evaluate(() => document.getElementById("stopped").hidden), true);
    assert.deepEqual(await notices(page), [], "a lone tab has a notice");
  },

  // A tap starts play; a held touch earns money and raises fatigue; letting go rests.
  async "hold-and-rest"(s) {
    const page = await h.openGame(s);
    const start = await startPlay(page);
    const held = await hold(page, 150);
    assert.equal(held.state, "Working", JSON.stringify(held));
    assert.ok(held.money > start.money, `no money earned: ${JSON.stringify(held)}`);
    assert.ok(held.fatigue > start.fatigue + 5, `no fatigue: ${JSON.stringify(held)}`);
    const rested = await h.reportUntil(page, (r) => r.state === "Resting", "the worker to rest");
    await h.moreFrames(page, 60);
    const later = await h.report(page);
    assert.ok(later.fatigue < held.fatigue, `fatigue did not fall at rest: ${JSON.stringify([held, rested, later])}`);
    assert.equal(later.money, held.money, "money changed at rest");
  },

  // The money survives a reload, and a restart of the browser on the same profile.
  async "reload-keeps-money"(s) {
    let page = await h.openGame(s);
    await startPlay(page);
    await hold(page, 120);
    const earned = await h.reportUntil(page, (r) => r.state === "Resting" && r.money > 0, "money");
    await saved(page);
    await page.reload();
    await h.framesAtLeast(page, 5);
    assert.equal((await h.reportUntil(page, (r) => r.views.includes("BeginPanel"), "the begin screen")).money, earned.money);
    await s.restart();
    page = await h.openGame(s);
    assert.equal((await h.report(page)).money, earned.money, "the money did not survive the browser's restart");
  },

  // A second tab on the same save plays without saving and says so; its purchase never reaches
  // the store.
  async "second-tab"(s) {
    const first = await h.openGame(s);
    const money = await takeGift(first);
    await saved(first);
    const second = await h.openGame(s);
    assert.equal(await second.evaluate(() => Module.coProfileLock), "taken");
    assert.deepEqual(await notices(second), [kNotSaving]);
    assert.deepEqual(await notices(first), []);
    assert.equal((await h.report(second)).money, money, "the second tab does not read the save");
    await first.close();  // the saving tab goes; the second keeps playing without saving
    await h.moreFrames(second, 30);
    await h.tap(second, ...kEnergyCard);
    const bought = await h.reportUntil(second, (r) => r.money < money, "the second tab's purchase");
    await h.moreFrames(second, 150);  // more than the page's second between copies
    assert.equal(await second.evaluate(() => Module.coSyncs), 0, "the second tab copied its save");
    await second.close();
    const third = await h.openGame(s);
    assert.equal(await third.evaluate(() => Module.coProfileLock), "held");
    assert.equal((await h.report(third)).money, money, `the purchase (${money} -> ${bought.money}) reached the store`);
  },

  // Landscape: the game stays a portrait strip in the middle, sky on either side.
  async "rotation-pillarbox"(s) {
    const page = await h.openGame(s);
    await h.reportUntil(page, (r) => r.views.includes("BeginPanel"), "the begin screen");
    await page.setViewport({ ...h.kPhone, width: 915, height: 412, isLandscape: true });
    await h.moreFrames(page, 20);
    const shot = await h.pixels(page);
    assert.equal(shot.width, 1830);
    const strip = Math.round((shot.height * 3) / 4);  // the game area: 3:4 at most
    const left = Math.floor((shot.width - strip) / 2);
    const rows = [0.1, 0.5, 0.9].map((f) => Math.floor(shot.height * f));
    for (const y of rows) {
      assert.ok(rowIsPlain(shot, y, 0, left - 2), `the left pillar has content on row ${y}`);
      assert.ok(rowIsPlain(shot, y, left + strip + 2, shot.width), `the right pillar has content on row ${y}`);
    }
    assert.ok(rows.some((y) => !rowIsPlain(shot, y, left + 2, left + strip - 2)), "the game's strip is empty");
    // Back to portrait: the game fills the width again.
    await page.setViewport(h.kPhone);
    await h.moreFrames(page, 20);
    const portrait = await h.pixels(page);
    assert.ok(!rowIsPlain(portrait, Math.floor(portrait.height * 0.9), 0, portrait.width / 4),
              "portrait after landscape keeps a pillar");
  },

  // The store and the home open and close.
  async "store-and-home"(s) {
    const page = await h.openGame(s);
    await h.tap(page, ...kStore);
    await h.reportUntil(page, (r) => r.views.includes("StorePanel"), "the store to open");
    await h.moreFrames(page, 30);
    await h.tap(page, ...kStoreClose);
    await h.reportUntil(page, (r) => r.views.includes("BeginPanel") && !r.views.includes("StorePanel"), "the store to close");
    await h.moreFrames(page, 10);
    await h.tap(page, ...kHome);
    await h.reportUntil(page, (r) => r.views.includes("HomePanel"), "the home to open");
    await h.moreFrames(page, 60);  // the scene switch's mask
    await h.tap(page, ...kHomeWork);
    await h.reportUntil(page, (r) => r.views.includes("BeginPanel") && !r.views.includes("HomePanel"), "the home to close");
  },

  // A hidden page (another tab, the screen off) pauses play and draws no frames until shown.
  async "hidden-page"(s) {
    const page = await h.openGame(s);
    await startPlay(page);
    await h.touchDown(page, ...kOffice);
    await h.moreFrames(page, 20);
    const setHidden = (hidden) => page.evaluate((hide) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => hide });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (hide ? "hidden" : "visible") });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await setHidden(true);
    // The browser still gives animation frames (the page is not really hidden): none is drawn.
    await page.evaluate(() => new Promise((done) => { let n = 0; const f = () => (++n < 3 ? requestAnimationFrame(f) : done()); requestAnimationFrame(f); }));
    const hiddenAt = await h.frames(page);
    await page.evaluate(() => new Promise((done) => { let n = 0; const f = () => (++n < 60 ? requestAnimationFrame(f) : done()); requestAnimationFrame(f); }));
    assert.equal(await h.frames(page), hiddenAt, "frames were drawn while the page was hidden");
    await setHidden(false);
    await h.moreFrames(page, 10);
    const back = await h.report(page);
    assert.equal(back.state, "Resting", `the hold went on behind the hidden page: ${JSON.stringify(back)}`);
    await h.touchUp(page);
  },

  // After one visit the site plays with no network: the service worker has all of it.
  async offline(s) {
    const page = await h.openGame(s);
    assert.equal((await h.offlineReady(page)).length, 1);
    s.goOffline();
    await page.reload();
    await h.framesAtLeast(page, 5);
    await h.reportUntil(page, (r) => r.views.includes("BeginPanel"), "the begin screen offline");
    await startPlay(page);
  },

  // A new build on the host reaches the player on the visit after the one that found it (the
  // session serves a copy of the site, changed here as a new build changes it).
  async "new-build"(s) {
    const page = await h.openGame(s);
    const [first] = await h.offlineReady(page);
    const pageFolder = mkdtempSync(join(tmpdir(), "corneroffice-page-"));
    try {
      cpSync(join(kSource, "web", "page"), pageFolder, { recursive: true });
      const index = join(pageFolder, "index.html");
      writeFileSync(index, readFileSync(index, "utf8").replace("<title>", '<meta name="co-build" content="next">\n<title>'));
      execFileSync("python3", [join(kSource, "web", "make_site.py"), "--page", pageFolder, "--site", s.site]);
    } finally {
      rmSync(pageFolder, { recursive: true, force: true });
    }
    const isNext = () => page.evaluate(() => !!document.querySelector('meta[name="co-build"]'));
    // The visit that finds the new build still plays the kept one, and fetches the new.
    await page.reload();
    await h.framesAtLeast(page, 1);
    assert.equal(await isNext(), false, "the new build played before its worker was installed");
    await page.waitForFunction((old) => caches.keys().then((k) => k.length === 1 && k[0] !== old),
                               { timeout: h.kWaitMs, polling: 100 }, first);
    await page.reload();
    await h.framesAtLeast(page, 5);
    assert.equal(await isNext(), true, "the next visit still plays the old build");
    await h.reportUntil(page, (r) => r.views.includes("BeginPanel"), "the new build's begin screen");
  },

  // A browser without WebGL 2 (the session's browser has it switched off) gets the plain message
  // in place of the game.
  async "no-webgl"(s) {
    const page = await h.openGame(s, { waitForFrames: 0, query: "?no-offline" });
    assert.equal(await h.pageMessage(page), kCannotRun + "it has no WebGL 2.");
    assert.equal(await h.frames(page), 0);
  },

  // A browser that refuses the page its storage (IndexedDB throws, as in some private windows)
  // gets the plain message, and the game never starts: it could keep nothing.
  async "storage-refused"(s) {
    const page = await s.browser.newPage();
    page.log = [];
    page.on("console", (m) => page.log.push(`${m.type()}: ${m.text()}`));
    await page.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = () => { throw new DOMException("refused", "SecurityError"); };
    });
    await page.emulate({ viewport: h.kPhone, userAgent: h.kPhoneUserAgent });
    await page.goto(s.url + "?no-offline");
    assert.equal(await h.pageMessage(page), kCannotRun + "it refuses to keep the saved game (IndexedDB).");
    await page.evaluate(() => new Promise((done) => setTimeout(done, 1000)));
    assert.equal(await h.frames(page), 0, "the game started without its storage");
  },

  // An idle game sleeps in the browser too: the begin screen left alone draws only its idle
  // motion, at its own low rate; the paused game draws nothing at all.
  async "idle-frames"(s) {
    const page = await h.openGame(s);
    await h.reportUntil(page, (r) => r.views.includes("BeginPanel"), "the begin screen");
    await page.evaluate(() => new Promise((done) => setTimeout(done, 3500)));  // nobody touches it
    const waiting = await framesOver(page, 3);
    assert.ok(waiting.drawn > 0, "the begin screen's idle motion stopped");
    assert.ok(waiting.drawn <= 3 * kWaitingFrameRate * 1.5, `the begin screen left alone: ${JSON.stringify(waiting)}`);
    await startPlay(page);
    await h.tap(page, ...kPause);
    await page.evaluate(() => new Promise((done) => setTimeout(done, 1500)));  // it settles
    const paused = await framesOver(page, 2);
    assert.equal(paused.drawn, 0, `the paused game: ${JSON.stringify(paused)}`);
    assert.ok(paused.run > 0, "the paused game's loop stopped (it looks now and then for what moves)");
  },
};

// The browser of a case, where it is not the usual one.
const kBrowserOf = {
  "new-build": () => ({ site: siteCopy(h.option("--site")), ownSite: true }),
  "no-webgl": () => ({ args: ["--disable-webgl2"] }),
};

const name = h.option("--case");
if (!cases[name]) {
  console.error(`browser.test: --case is one of ${Object.keys(cases).join(", ")}`);
  process.exit(2);
}
const options = kBrowserOf[name]?.() ?? {};
const session = await h.openBrowser(options);
session.site = options.site ?? h.option("--site");
try {
  await cases[name](session);
  console.log(`browser.test ${name}: passed`);
} catch (e) {
  console.error(`browser.test ${name}: FAILED: ${e.stack || e}`);
  for (const page of await session.browser.pages()) if (page.log) console.error(page.log.join("\n"));
  process.exitCode = 1;
} finally {
  await session.close();
  if (options.ownSite) rmSync(options.site, { recursive: true, force: true });
}

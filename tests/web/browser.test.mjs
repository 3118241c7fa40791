// The web build played in headless Chromium as a 412x915 phone with touch at DPR 2. One case a
// run (ctest runs each as a test of its own):
//   node tests/web/browser.test.mjs --case NAME --site build/web/site --tools DIR
// Every wait is on the page's frame counter or the game's report, with a generous deadline; no
// case depends on how fast the machine draws.
import assert from "node:assert/strict";
import * as h from "./harness.mjs";

// Places on the 412x915 begin screen, in CSS pixels.
const kOffice = [206, 520];     // the office: TAP TO START, and where a hold works
const kStore = [44, 403];       // the Store button
const kHome = [44, 481];        // the Home button
const kEnergyCard = [75, 817];  // the first upgrade card (120 at level 1)
const kStoreClose = [379, 383];
const kStoreGift = [299, 846];  // FREE GIFT +800
const kHomeWork = [58, 846];    // the home's Work button: back to the office
const kNotSaving = "Another Corner Office is running: this one is not saving";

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
};

const name = h.option("--case");
if (!cases[name]) {
  console.error(`browser.test: --case is one of ${Object.keys(cases).join(", ")}`);
  process.exit(2);
}
const session = await h.openBrowser();
try {
  await cases[name](session);
  console.log(`browser.test ${name}: passed`);
} catch (e) {
  console.error(`browser.test ${name}: FAILED: ${e.stack || e}`);
  for (const page of await session.browser.pages()) if (page.log) console.error(page.log.join("\n"));
  process.exitCode = 1;
} finally {
  await session.close();
}

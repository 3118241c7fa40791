// What the browser tests and the benchmark share: the built site served on 127.0.0.1, Debian's
// Chromium (SwiftShader's WebGL 2) driven by puppeteer-core as a 412x915 phone with touch at
// DPR 2, fingers through DevTools' touch events (with ids), the game's own report
// (co_report(): status, money, fatigue, the worker's state, the open views), waits on the page's
// frame counter, and screenshots read back as pixels.
//
// Where puppeteer-core is: --tools DIR or CO_BROWSER_TEST_TOOLS (scripts/browser-test-tools.sh).
import { createRequire } from "node:module";
import { mkdtempSync, rmSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { inflateSync } from "node:zlib";
import { serve } from "../../web/serve.mjs";

export const kPhone = { width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
export const kPhoneUserAgent =
  "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36";
// Generous: a loaded machine's software GPU draws slowly, and nothing here is a timing check.
export const kWaitMs = 60000;

export function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

async function loadPuppeteer(toolsDir) {
  if (!toolsDir || !existsSync(join(toolsDir, "package.json")))
    throw new Error(`no browser test tools at '${toolsDir}' (scripts/install-deps.sh installs them)`);
  const require = createRequire(join(toolsDir, "package.json"));
  return (await import(require.resolve("puppeteer-core"))).default;
}

// A site server and a browser with a profile folder of its own (removed by close()); rArgs: more
// of the browser's switches.
export async function openBrowser({ site, tools, profile, args = [] } = {}) {
  site = site ?? option("--site");
  if (!site || !existsSync(join(site, "index.html")))
    throw new Error(`no built site at '${site}' (./dev web --build makes it)`);
  const puppeteer = await loadPuppeteer(tools ?? option("--tools", process.env.CO_BROWSER_TEST_TOOLS));
  const server = await serve(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const ownProfile = !profile;
  const userDataDir = profile ?? mkdtempSync(join(tmpdir(), "corneroffice-browser-"));
  const launch = () => puppeteer.launch({
    executablePath: process.env.CO_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox", "--no-first-run",
           "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
           "--disable-backgrounding-occluded-windows", "--autoplay-policy=no-user-gesture-required", ...args],
  });
  const session = { url, server, userDataDir, browser: await launch() };
  session.restart = async () => {  // the same profile, as after closing the browser
    await session.browser.close();
    session.browser = await launch();
  };
  // The site goes off the network (as a phone without a connection): the server stops and drops
  // the connections it has.
  session.goOffline = () => {
    server.close();
    server.closeAllConnections();
  };
  session.close = async () => {
    await session.browser.close().catch(() => {});
    server.close();
    if (ownProfile) rmSync(userDataDir, { recursive: true, force: true });
  };
  return session;
}

// A phone tab on the game, with its console kept (for a failure's message).
export async function openGame(session, { waitForFrames = 5, query = "" } = {}) {
  const page = await session.browser.newPage();
  page.log = [];
  page.on("console", (m) => page.log.push(`${m.type()}: ${m.text()}`));
  page.on("pageerror", (e) => page.log.push(`pageerror: ${e.message}`));
  await page.emulate({ viewport: kPhone, userAgent: kPhoneUserAgent });
  page.cdp = await page.createCDPSession();
  await page.goto(session.url + query);
  if (waitForFrames > 0) await framesAtLeast(page, waitForFrames);
  return page;
}

// Until the page's service worker is active with its copy of the site; its cache's names.
export async function offlineReady(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return (await caches.keys()).filter((n) => n.startsWith("corneroffice-"));
  });
}

// The message the page shows in place of the game, once it shows one.
export async function pageMessage(page) {
  await page.waitForFunction(() => !document.getElementById("stopped").hidden, { timeout: kWaitMs, polling: 50 });
  return page.evaluate(() => document.getElementById("stopped").textContent);
}

export async function frames(page) {
  return page.evaluate(() => (window.Module && Module.coFrames) || 0);
}

// Waits until the page has drawn rCount frames in all.
export async function framesAtLeast(page, count) {
  await page.waitForFunction((n) => window.Module && Module.coFrames >= n, { timeout: kWaitMs, polling: 50 }, count);
}

// Waits for rCount more frames than now.
export async function moreFrames(page, count) {
  await framesAtLeast(page, (await frames(page)) + count);
}

export async function report(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall("co_report", "string")));
}

// Waits until the report satisfies rTest (checked once a frame); returns it.
export async function reportUntil(page, test, what) {
  const deadline = Date.now() + kWaitMs;
  let last;
  for (;;) {
    last = await report(page);
    if (test(last)) return last;
    if (Date.now() > deadline) throw new Error(`waited for ${what}; the game reports ${JSON.stringify(last)}`);
    await moreFrames(page, 1);
  }
}

// Fingers: points in CSS pixels of the viewport, DevTools' touch events with finger ids.
export async function touchDown(page, x, y, id = 1) {
  await page.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id }] });
}
export async function touchUp(page) {
  await page.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}
// A tap held for a few frames, so the game sees the press and the release in different frames.
export async function tap(page, x, y) {
  await touchDown(page, x, y);
  await moreFrames(page, 3);
  await touchUp(page);
  await moreFrames(page, 3);
}

// A screenshot of the viewport as { width, height, pixel(x, y) -> [r, g, b] } in device pixels.
export async function pixels(page) {
  return decodePng(await page.screenshot({ type: "png" }));
}

// Enough of PNG for Chromium's screenshots: 8 bits a channel, RGB or RGBA, not interlaced.
export function decodePng(buffer) {
  const data = Buffer.from(buffer);
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < data.length) {
    const length = data.readUInt32BE(pos);
    const type = data.toString("latin1", pos + 4, pos + 8);
    const body = data.subarray(pos + 8, pos + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0 || (body[9] !== 2 && body[9] !== 6))
        throw new Error("decodePng: only 8-bit RGB or RGBA without interlacing");
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") {
      idat.push(body);
    }
    pos += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? out[y * stride + i - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + i] : 0;
      const c = y > 0 && i >= channels ? out[(y - 1) * stride + i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[y * stride + i] = v & 255;
    }
  }
  return {
    width,
    height,
    pixel: (x, y) => {
      const o = y * stride + x * channels;
      return [out[o], out[o + 1], out[o + 2]];
    },
  };
}

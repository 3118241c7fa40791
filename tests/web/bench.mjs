// The web build's benchmark (not a test: it measures and prints). In headless Chromium
// (SwiftShader) as a 412x915 phone at DPR 2:
//   start    navigation to the first world frame, against a minimal WebGL 2 page's navigation to
//            its first presented frame (median of --runs cold starts, each with a fresh profile);
//            target: at most 1.5 times the minimal page
//   fps      frames per second while a finger holds the worker at work; target 60
//   size     the site's download, every file gzip-compressed; target at most 2.5 MB
//   memory   the wasm heap plus the JS heap after a minute... of --seconds of play; target 160 MB
//
//   node tests/web/bench.mjs --site build/web/site [--tools DIR] [--runs 5] [--seconds 10]
// Prints one JSON object a measure, then a summary line.
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import * as h from "./harness.mjs";

const site = h.option("--site", "build/web/site");
const runs = Number(h.option("--runs", "5"));
const seconds = Number(h.option("--seconds", "10"));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const results = [];
const print = (o) => { results.push(o); console.log(JSON.stringify(o)); };

// A minimal WebGL 2 page: a context, one clear, and the time of the frame that shows it.
const kMinimal = `<!doctype html><meta name="viewport" content="width=device-width, initial-scale=1">
<style>html,body{margin:0;height:100%}canvas{display:block;width:100%;height:100%}</style>
<canvas id="c"></canvas><script>
const c = document.getElementById("c");
c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
const gl = c.getContext("webgl2");
requestAnimationFrame(() => {
  gl.clearColor(0.17, 0.23, 0.4, 1); gl.clear(gl.COLOR_BUFFER_BIT);
  requestAnimationFrame(() => { window.Module = { coFrames: 1, coFirstWorldFrameMs: performance.now() }; });
});
</script>`;

// One cold start: the time of its first world frame, and where the time went: the moments the
// page and the program mark ("co:..."), and when each of the program's files began and ended
// downloading, in ms from navigation.
async function coldStart(pageSite) {
  const session = await h.openBrowser({ site: pageSite });
  try {
    const page = await h.openGame(session, { waitForFrames: 1, query: "?no-offline" });
    return await page.evaluate(() => {
      const moments = {};
      for (const m of performance.getEntriesByType("mark"))
        if (m.name.startsWith("co:")) moments[m.name.slice(3)] = m.startTime;
      for (const r of performance.getEntriesByType("resource")) {
        const name = r.name.split("/").pop().split("?")[0];
        if (!name.startsWith("corneroffice.")) continue;
        moments[name + " requested"] = r.startTime;
        moments[name + " downloaded"] = r.responseEnd;
      }
      return { ms: Module.coFirstWorldFrameMs, moments };
    });
  } finally {
    await session.close();
  }
}

// --- start --------------------------------------------------------------------------------------
const minimalSite = mkdtempSync(join(tmpdir(), "corneroffice-minimal-"));
writeFileSync(join(minimalSite, "index.html"), kMinimal);
const game = [], minimal = [];
const breakdowns = [];
for (let i = 0; i < runs; ++i) {
  minimal.push((await coldStart(minimalSite)).ms);
  const start = await coldStart(site);
  game.push(start.ms);
  breakdowns.push(start.moments);
}
rmSync(minimalSite, { recursive: true, force: true });
{
  const names = Object.keys(breakdowns[0]);
  const moments = Object.fromEntries(names
    .map((n) => [n, Math.round(median(breakdowns.map((b) => b[n] ?? NaN)))])
    .sort((a, b) => a[1] - b[1]));
  print({ measure: "start_breakdown", median_ms_from_navigation: moments });
}
print({ measure: "start", game_ms: Math.round(median(game)), minimal_webgl2_ms: Math.round(median(minimal)),
        ratio: +(median(game) / median(minimal)).toFixed(2), target_ratio: 1.5,
        game_runs_ms: game.map(Math.round), minimal_runs_ms: minimal.map(Math.round) });

// --- fps while holding, memory ---------------------------------------------------------------------
{
  const session = await h.openBrowser({ site });
  try {
    const page = await h.openGame(session, { query: "?no-offline" });
    await h.tap(page, 206, 520);
    await h.reportUntil(page, (r) => r.status === "Gaming", "play");
    await h.touchDown(page, 206, 520);
    await h.moreFrames(page, 30);
    const sample = () => page.evaluate(() => [Module.coFrames, performance.now()]);
    const [f0, t0] = await sample();
    await new Promise((done) => setTimeout(done, 4000));
    const [f1, t1] = await sample();
    await h.touchUp(page);
    print({ measure: "fps_holding", fps: +((f1 - f0) / ((t1 - t0) / 1000)).toFixed(1), target: 60 });
    await new Promise((done) => setTimeout(done, Math.max(0, seconds * 1000 - 4000)));
    const heap = await page.cdp.send("Runtime.getHeapUsage");
    const wasm = await page.evaluate(() => Module.HEAP8.buffer.byteLength);
    const mb = (bytes) => +(bytes / (1024 * 1024)).toFixed(1);
    print({ measure: "memory", wasm_heap_mb: mb(wasm), js_heap_used_mb: mb(heap.usedSize),
            total_mb: mb(wasm + heap.usedSize), target_mb: 160, after_seconds: seconds });
  } finally {
    await session.close();
  }
}

// --- size ---------------------------------------------------------------------------------------
{
  const files = readdirSync(site).filter((n) => !n.startsWith("."));
  let raw = 0, gzip = 0;
  const each = {};
  for (const name of files) {
    const bytes = readFileSync(join(site, name));
    const packed = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzip += packed;
    each[name] = packed;
  }
  print({ measure: "size", gzip_mb: +(gzip / 1e6).toFixed(2), raw_mb: +(raw / 1e6).toFixed(2), target_gzip_mb: 2.5, gzip_bytes: each });
}

// The page of Corner Office's web build: checks the browser can run the game, takes the profile
// (one saving tab at a time), shows the loading screen with the download's and the start-up's
// progress, gives the program its saved game from the browser's storage and copies it back
// (within a second of any change, and at once when the page is hidden), and keeps the page from
// scrolling, zooming or opening menus under the fingers.
"use strict";

(() => {
  const kSaveFolder = "/data";  // XDG_DATA_HOME of the program: its store is /data/corneroffice/prefs.db
  const kSyncEverySeconds = 1;
  const kLockName = "corneroffice-profile";
  const kLockWaitMs = 1500;  // a reload's old page lets the lock go as it unloads

  const $ = (id) => document.getElementById(id);
  // Named moments of the start-up (the program adds its own), read by the web benchmark.
  const mark = (name) => performance.mark("co:" + name);
  mark("page");
  const loading = $("loading");

  // The first reason stands: a program that fails after the page found why says no more.
  function stop(text) {
    const box = $("stopped");
    if (!box.hidden) return;
    box.textContent = text;
    box.hidden = false;
    loading.classList.add("done");
  }
  function cannotRun(why) {
    stop("This browser cannot run Corner Office: " + why);
  }

  // --- what the browser must have -----------------------------------------------------------------
  function hasWebGl2() {
    try {
      return !!document.createElement("canvas").getContext("webgl2");
    } catch (e) {
      return false;
    }
  }
  // The first WebGL context of a browser starts its GPU side, which can take a good part of a
  // second. A worker's context starts it while this thread starts the program, whose own context
  // then comes at once; when the worker is done, this thread's answer is quick (or given: the
  // program has its context). A worker's answer alone is not trusted: a browser may allow WebGL 2
  // in workers and not on the page, or the other way round. Resolves true or false.
  function webGl2Checked() {
    const here = () => !!(window.Module && Module.ctx) || hasWebGl2();
    if (typeof OffscreenCanvas === "undefined" || typeof Worker === "undefined") return Promise.resolve(hasWebGl2());
    const code = "try { new OffscreenCanvas(1, 1).getContext('webgl2'); } catch (e) {} postMessage(0);";
    return new Promise((resolve) => {
      try {
        const worker = new Worker(URL.createObjectURL(new Blob([code], { type: "text/javascript" })));
        worker.onmessage = worker.onerror = () => { worker.terminate(); resolve(here()); };
      } catch (e) {
        resolve(hasWebGl2());
      }
    });
  }

  function newAudioContext() {
    try {
      const Context = window.AudioContext || window.webkitAudioContext;
      return Context ? new Context() : undefined;
    } catch (e) {
      return undefined;  // SDL tries again, and plays silently without one
    }
  }

  function storageWorks() {
    return new Promise((resolve) => {
      try {
        const request = indexedDB.open("corneroffice-probe");
        request.onsuccess = () => { request.result.close(); resolve(true); };
        request.onerror = () => resolve(false);
        request.onblocked = () => resolve(true);
      } catch (e) {
        resolve(false);
      }
    });
  }

  // --- one saving tab: the browser's Web Locks ----------------------------------------------------
  // Resolves "held" (kept until the tab goes) or "taken". Without Web Locks (an insecure origin)
  // this tab is taken to be the only one.
  function takeProfile() {
    if (!navigator.locks || !navigator.locks.request) return Promise.resolve("held");
    return new Promise((resolve) => {
      const give = new AbortController();
      const timer = setTimeout(() => give.abort(), kLockWaitMs);
      navigator.locks.request(kLockName, { signal: give.signal }, () => {
        clearTimeout(timer);
        resolve("held");
        return new Promise(() => {});  // held for the tab's life
      }).catch(() => resolve("taken"));
    });
  }

  // --- the loading screen -------------------------------------------------------------------------
  // Download is 90 % of the bar (the program and its files, by bytes), start-up the rest.
  const progress = { wasm: [0, 0], data: [0, 0], started: false };
  function showProgress(label) {
    const loaded = progress.wasm[0] + progress.data[0];
    const total = Math.max(1, progress.wasm[1] + progress.data[1]);
    let share = 0.9 * Math.min(1, loaded / total);
    if (progress.started) share = 0.95;
    const percent = Math.round(share * 100);
    loading.querySelector(".fill").style.width = percent + "%";
    loading.setAttribute("aria-valuenow", String(percent));
    if (label) loading.querySelector(".label").textContent = label;
  }

  // The program, counted as it streams in (a host's compression makes the count run past the
  // length it gave: the share is capped).
  function instantiateWasm(imports, done) {
    fetch("corneroffice.wasm", { credentials: "same-origin" }).then((response) => {
      if (!response.ok) throw new Error("corneroffice.wasm: HTTP " + response.status);
      mark("wasm-response");
      progress.wasm[1] = Number(response.headers.get("Content-Length")) || 4e6;
      const reader = response.body.getReader();
      const counted = new ReadableStream({
        async pull(controller) {
          const { done: end, value } = await reader.read();
          if (end) { mark("wasm-downloaded"); controller.close(); return; }
          progress.wasm[0] = Math.min(progress.wasm[1], progress.wasm[0] + value.byteLength);
          showProgress("Loading");
          controller.enqueue(value);
        },
      });
      const streamed = new Response(counted, { headers: { "Content-Type": "application/wasm" } });
      return WebAssembly.instantiateStreaming(streamed, imports);
    }).then((result) => { mark("wasm-ready"); done(result.instance, result.module); }).catch((e) => {
      cannotRun("the game's program did not load (" + e.message + ").");
    });
    return {};
  }

  // --- the saved game: IndexedDB under the program's save folder ---------------------------------
  // IDBFS copies the files whose times differ from the stored ones, all in one transaction and
  // each read whole in one go between two frames, so the stored copy is always a whole one.
  // Every second the folder's files are looked at (a handful): any written since the last copy
  // began, or come or gone, start a copy. Those get the time of now first, as two writes in one
  // millisecond would otherwise look unchanged to IDBFS.
  const save = { saving: false, busy: false, again: false, since: 0, paths: "" };
  function saveFiles() {
    const FS = Module.FS;
    const files = [];
    const walk = (folder) => {
      for (const name of FS.readdir(folder)) {
        if (name === "." || name === "..") continue;
        const path = folder + "/" + name;
        const stat = FS.stat(path);
        if (FS.isDir(stat.mode)) walk(path);
        else files.push({ path, mtime: stat.mtime.getTime() });
      }
    };
    walk(kSaveFolder);
    return files;
  }
  function syncNow() {
    if (!save.saving) return;
    if (save.busy) { save.again = true; return; }
    const files = saveFiles();
    const paths = files.map((f) => f.path).sort().join("\n");
    const written = files.filter((f) => f.mtime >= save.since);
    if (written.length === 0 && paths === save.paths) return;
    const FS = Module.FS;
    const now = Date.now();
    for (const f of written) FS.utime(f.path, now, now);
    save.since = now;
    save.paths = paths;
    save.busy = true;
    FS.syncfs(false, (err) => {
      save.busy = false;
      if (err) {
        Module.coSyncErrors = (Module.coSyncErrors || 0) + 1;
        console.error("Saving to the browser's storage failed:", err);
        save.since = 0;  // all again next time
      } else {
        Module.coSyncs = (Module.coSyncs || 0) + 1;
      }
      if (save.again) { save.again = false; syncNow(); }
    });
  }
  function mountSaves() {
    const FS = Module.FS;
    FS.mkdir(kSaveFolder);
    FS.mount(FS.filesystems.IDBFS, {}, kSaveFolder);
    Module.addRunDependency("saved-game");
    FS.syncfs(true, (err) => {
      if (err) {
        cannotRun("it refuses to keep the saved game (" + (err.message || err) + ").");
        return;
      }
      // What came from the storage is what it holds.
      save.since = Date.now() + 1;
      save.paths = saveFiles().map((f) => f.path).sort().join("\n");
      mark("saves-mounted");
      Module.removeRunDependency("saved-game");
    });
  }

  // --- the page under the fingers -----------------------------------------------------------------
  function calmThePage() {
    const block = (e) => e.preventDefault();
    document.addEventListener("contextmenu", block);
    document.addEventListener("gesturestart", block);  // Safari's pinch
    document.addEventListener("dblclick", block);
    document.addEventListener("touchmove", block, { passive: false });
    document.addEventListener("selectstart", block);
    // Closing or hiding the tab copies the saved game at once.
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "hidden") syncNow();
    });
    window.addEventListener("pagehide", syncNow);
  }

  // --- start ---------------------------------------------------------------------------------------
  // The program and its files start downloading at once (the wasm compiles as it streams in),
  // while the page checks the browser and takes the profile; the program runs once the storage
  // and the profile are settled. A browser without WebGL 2 gets its message in place of the game
  // whenever the check answers (the program, which cannot open its window there, says no more).
  function start() {
    const query = new URLSearchParams(location.search);
    const webGl = webGl2Checked().then((ok) => {
      mark("webgl-checked");
      if (!ok) cannotRun("it has no WebGL 2.");
      return ok;
    });
    // The program's own end: said once the page knows it was not for want of WebGL 2.
    const stopped = (text) => webGl.then((ok) => ok && stop(text));
    const profile = (async () => {
      if (!window.indexedDB || !(await storageWorks())) {
        cannotRun("it refuses to keep the saved game (IndexedDB).");
        return null;
      }
      mark("storage-checked");
      const lock = await takeProfile();
      mark("checks");
      return lock;
    })().catch((e) => {
      cannotRun("it failed its checks (" + e.message + ").");
      return null;
    });
    calmThePage();
    const args = ["--max-world-pixel-ratio", "2"];
    if (query.has("debug")) args.push("--debug");
    window.Module = {
      canvas: $("canvas"),
      // The sound's context, made now, while the files download, rather than by the program as it
      // starts (tens of milliseconds); SDL takes it as its own. Like SDL's, it starts on the
      // first touch where the browser wants one.
      SDL2: { audioContext: newAudioContext() },
      arguments: args,
      coProfileLock: "taken",  // until the page holds it
      coFrames: 0,
      coSyncs: 0,
      instantiateWasm,
      preRun: [() => {
        Module.ENV.XDG_DATA_HOME = kSaveFolder;
        Module.ENV.XDG_STATE_HOME = "/state";
        Module.ENV.SDL_VIDEODRIVER = "emscripten";
        Module.addRunDependency("profile");
        profile.then((lock) => {
          if (lock === null) return;  // the page says why; the program never starts
          Module.coProfileLock = lock;
          Module.removeRunDependency("profile");
        });
        mountSaves();
      }],
      onRuntimeInitialized: () => {
        mark("runtime");
        progress.started = true;
        showProgress("Starting");
        // A tab without the profile never copies: the game says on screen that it is not saving.
        save.saving = Module.coProfileLock === "held";
        if (save.saving) setInterval(syncNow, kSyncEverySeconds * 1000);
      },
      coFirstWorldFrame: () => {
        Module.coFirstWorldFrameMs = performance.now();
        mark("first-world-frame");
        loading.classList.add("done");
        loading.setAttribute("aria-valuenow", "100");
        // Offline play from the next visit on. Registered now, so that the worker's copy of the
        // site does not compete with the first start-up for the network.
        if ("serviceWorker" in navigator && !query.has("no-offline")) {
          navigator.serviceWorker.register("sw.js").catch((e) => console.warn("No offline play:", e.message));
        }
      },
      setStatus: (text) => {
        const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
        if (m) {
          progress.data = [Number(m[1]), Number(m[2])];
          if (m[1] === m[2]) mark("data-downloaded");
          showProgress("Loading");
        }
      },
      print: (text) => console.log(text),
      printErr: (text) => console.error(text),
      onAbort: (what) => stopped("Corner Office stopped (" + what + "). Reload the page to play again."),
      coEnded: () => { syncNow(); stopped("Corner Office has ended. Reload the page to play again."); },
    };
    showProgress("Loading");
    const script = document.createElement("script");
    script.src = "corneroffice.js";
    script.onload = () => mark("script");
    script.onerror = () => cannotRun("the game's program did not load.");
    document.body.appendChild(script);
  }

  start();
})();

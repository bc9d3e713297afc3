// What the page does for the screen and the network around it: its height
// follows the part of a phone's screen that its keyboard leaves, and once
// visited over https it opens offline.

// Sets --viewport-height to the visual viewport's height whenever it changes
// (not while the page is pinch-zoomed), and calls `fitted` after.
export function followViewport(fitted) {
  const viewport = window.visualViewport;
  if (!viewport) return;
  const fit = () => {
    if (Math.abs(viewport.scale - 1) > 0.01) return;
    document.documentElement.style.setProperty("--viewport-height", `${viewport.height}px`);
    fitted();
  };
  viewport.addEventListener("resize", fit);
  fit();
}

// Only a served page has a worker: the self-contained one (which holds the
// program inline) carries everything, and from disk there is none.
export function workOffline() {
  if ("serviceWorker" in navigator && isSecureContext && location.protocol.startsWith("http") &&
    !document.getElementById("program")) {
    // The page works without it; a refusal is no reason to say anything.
    navigator.serviceWorker.register("service_worker.js").catch(() => {});
  }
}

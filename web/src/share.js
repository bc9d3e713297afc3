// A session in the page's address: the lines typed so far, in its fragment
// (which no browser sends to the host), each line's characters encoded as in
// a URL and the lines joined by commas: #vstup=1,-3,2. Nothing here needs a
// page: the tests run it under Node.js.
import { LINE_LIMIT } from "./facts.js";

const KEY = "#vstup=";
// More lines than any session needs: two equations, then browsing.
export const MOST_LINES = 64;
const SAID = ", stránka se proto otevřela bez nich.";

// The fragment that holds `lines`.
export function fragmentOf(lines) {
  return KEY + lines.map(encodeURIComponent).join(",");
}

const characters = (line) => [...line].length;

// What an address's fragment ("" or "#…") holds: { lines } for a session,
// { problem } (one Czech sentence) for one that cannot be used, or {} where
// there is none.
export function sessionIn(fragment) {
  if (fragment === "" || fragment === "#") return {};
  if (!fragment.startsWith(KEY)) return { problem: `Adresa za znakem # neobsahuje řádky pro program${SAID}` };
  const body = fragment.slice(KEY.length);
  if (body === "") return { lines: [] };
  const parts = body.split(",");
  if (parts.length > MOST_LINES) return { problem: `Odkaz má víc než ${MOST_LINES} řádků${SAID}` };
  let lines;
  try {
    lines = parts.map(decodeURIComponent);
  } catch {
    return { problem: `Řádky v odkazu nejdou přečíst, odkaz je poškozený${SAID}` };
  }
  if (lines.some((line) => /[\r\n]/.test(line))) return { problem: `Řádek v odkazu obsahuje konec řádku${SAID}` };
  if (lines.some((line) => characters(line) > LINE_LIMIT)) {
    return { problem: `Řádek v odkazu je delší než ${LINE_LIMIT.toLocaleString("cs")} znaků${SAID}` };
  }
  return { lines };
}

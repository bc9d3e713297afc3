// ESLint's recommended rules over the page, its build script and its tests,
// each with the globals of where it runs. The build copies this file beside
// the installed modules, from where it is read.
import js from "@eslint/js";
import globals from "globals";

export default [
  js.configs.recommended,
  { ignores: ["build/**", "**/node_modules/**"] },
  { files: ["web/src/**/*.js"], languageOptions: { globals: globals.browser } },
  { files: ["web/src/service_worker.js"], languageOptions: { globals: globals.serviceworker } },
  { files: ["web/*.mjs", "web/*.js", "tests/web/**/*.mjs", "cmake/*.mjs"], languageOptions: { globals: globals.node } },
  // The browser tests pass functions to the page, which run there.
  { files: ["tests/web/browser.mjs", "tests/web/page_checks.mjs", "tests/web/engines.mjs"], languageOptions: { globals: { ...globals.node, ...globals.browser } } },
];

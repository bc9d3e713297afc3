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
  { files: ["tests/web/browser.mjs"], languageOptions: { globals: { ...globals.node, ...globals.browser } } },
];

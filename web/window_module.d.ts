// The module's calls of the window page (web/app.js, web/binding.cpp), beside those of the
// calculator's worker in tavrino.d.ts: the pass over the page's controls, read by id.

interface TavrinoModule {
  /** One pass: what to tell a screen reader ("" when nothing is new), or the error box's text. */
  recalculate(): Outcome<string>;
  /** The 詳細 section: the report of the two sizes, or what it waits for while a width is missing. */
  details(): Outcome<
    | { tables: ReportTable[]; notes: string[]; message?: never }
    | { message: string; tables?: never; notes?: never }
  >;
}

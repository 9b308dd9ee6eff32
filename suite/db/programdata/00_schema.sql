-- Program-data database: message catalog, room descriptions, schema
-- conversion rows for older project files, the exposure-increment template
-- and the picture attachments of the bill of quantities.

CREATE TABLE tabwm (
  Wnumero     INTEGER PRIMARY KEY,
  WItalian    TEXT,
  WEnglish    TEXT,
  WFrench     TEXT,
  WSpanish    TEXT,
  WGerman     TEXT,
  WPortuguese TEXT
);

CREATE TABLE L_DescAmb (
  ID          INTEGER PRIMARY KEY AUTOINCREMENT,
  Descrizione TEXT COLLATE NOCASE,
  Lingua      INTEGER
);

CREATE TABLE YYTipo (
  codtipo  INTEGER PRIMARY KEY,
  desctipo TEXT,
  DIM      INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TABCONVERSIONE (
  ID          INTEGER PRIMARY KEY AUTOINCREMENT,
  NRELEASE    REAL,
  NOMETABELLA TEXT COLLATE NOCASE,
  NOMEDB      TEXT COLLATE NOCASE,
  NOMECAMPO   TEXT COLLATE NOCASE,
  V_FieldSize INTEGER,
  SQL1        TEXT,
  SQL2        TEXT,
  aggiungi    INTEGER NOT NULL DEFAULT 0,
  SQLSemplice INTEGER NOT NULL DEFAULT 0,
  V_type      INTEGER
);

CREATE TABLE TXincr_esp (
  ID          INTEGER PRIMARY KEY AUTOINCREMENT,
  Descrizione TEXT,
  Valore      REAL
);

CREATE TABLE JPGInfotecniche (
  ID       INTEGER PRIMARY KEY AUTOINCREMENT,
  Filtro   TEXT COLLATE NOCASE,
  Immagine TEXT COLLATE NOCASE
);

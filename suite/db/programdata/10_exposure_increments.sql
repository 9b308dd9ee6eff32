-- Orientation factors of the usual heat-loss practice (south 1.00 to north
-- 1.20); the first eight rows stand for the orientations, in this order.
INSERT INTO TXincr_esp (Descrizione, Valore) VALUES
  ('Sud', 1.00),
  ('Sud-Ovest', 1.02),
  ('Ovest', 1.05),
  ('Nord-Ovest', 1.10),
  ('Nord', 1.20),
  ('Nord-Est', 1.15),
  ('Est', 1.10),
  ('Sud-Est', 1.05),
-- Common further increments: intermittent heating, windy site, tall rooms.
  ('Intermittenza', 1.15),
  ('Esposizione al vento', 1.05),
  ('Altezza locale oltre 4 m', 1.05);
